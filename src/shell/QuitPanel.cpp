#include "shell/QuitPanel.h"

#include "platform/CallAndroid.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"

namespace bingo {

void QuitPanel::OnClickYesBtn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    // Through the host: the preferences are saved first, then the game ends.
    if (CallAndroid* bridge = CallAndroid::Instance()) bridge->QuitGame();
}

void QuitPanel::OnClickNoBtn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
    UIManager::Instance().PopPanel();
}

}  // namespace bingo
