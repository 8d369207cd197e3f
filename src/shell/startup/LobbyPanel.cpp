#include "shell/startup/LobbyPanel.h"

#include "record/RecordManager.h"
#include "record/TimeHelper.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/CanvasGroup.h"
#include "shell/SoundManager.h"
#include "shop/IAP.h"

namespace bingo {

void LobbyPanel::OnEnter() {
    canvasGroup_ = rt::Ref<rt::CanvasGroup>(GetGameObject().GetComponent<rt::CanvasGroup>());
    SetInput(true);
    BasePanel::OnEnter();
}

void LobbyPanel::Awake() {
    // The first lobby ever made marks the install moment (the rating check counts from it).
    TimeHelper::SaveTime(TimeHelperType::Intall_Self_Time, false);
    BasePanel::Awake();
}

void LobbyPanel::Start() {
    // Every new lobby starts the purchases, or asks the store again for undelivered ones.
    if (IAP* iap = IAP::Instance()) iap->Init();
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayBgMusic();
}

void LobbyPanel::SetInput(bool on) {
    if (rt::CanvasGroup* group = canvasGroup_.Get()) {
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
}

void LobbyPanel::OnPause() {
    SetInput(false);
    BasePanel::OnPause();
}

void LobbyPanel::OnResume() {
    SetInput(true);
    // Coming back into view is one of the moments the wallet is saved.
    RecordManager::Instance().WriteRecord();
    BasePanel::OnResume();
}

}  // namespace bingo
