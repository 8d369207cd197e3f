#include "shell/QuitPanel.h"

#include "runtime/core/Engine.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"

namespace bingo {

void QuitPanel::OnClickYesBtn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    GetEngine().RequestQuit();
}

void QuitPanel::OnClickNoBtn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
    UIManager::Instance().PopPanel();
}

}  // namespace bingo
