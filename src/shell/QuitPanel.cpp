/*
 * Handles the three taps of the quit dialog, each with its sound when a SoundManager exists. Yes
 * goes to the Android bridge, no pops the panel stack, and the picture opens a page.
 */
#include "shell/QuitPanel.h"

#include "platform/CallAndroid.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/core/Platform.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "tables/SysDefine.h"

namespace bingo {

// Without a bridge the tap only plays its sound and the dialog stays open.
void QuitPanel::OnClickYesBtn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    // Through the host: the preferences are saved first, then the game ends.
    if (CallAndroid* bridge = CallAndroid::Instance()) bridge->QuitGame();
}

void QuitPanel::OnClickNoBtn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
    UIManager::Instance().PopPanel();
}

void QuitPanel::OnClickImgBtn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    // A page that fails to open is only logged; the dialog stays up either way.
    if (!GetEngine().Platform().OpenUrl(SysDefine::AppUrlQuitPromotion)) {
        rt::Log::Error("QuitPanel: the page of our other games could not be opened");
    }
}

}  // namespace bingo
