#include "shell/AchievementPanel.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"

namespace bingo {

rt::CanvasGroup* AchievementPanel::Group() {
    rt::GameObject& object = GetGameObject();
    if (auto* group = object.GetComponent<rt::CanvasGroup>()) return group;
    return &object.AddComponent<rt::CanvasGroup>();
}

void AchievementPanel::OnEnter() {
    BasePanel::OnEnter();
    rt::CanvasGroup* group = Group();
    group->SetAlpha(1);
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
}

void AchievementPanel::OnExit() {
    rt::CanvasGroup* group = Group();
    group->SetInteractable(false);
    group->SetAlpha(0);
    BasePanel::OnExit();
}

void AchievementPanel::Start() {
    for (rt::Toggle* toggle : {uiToggleDaily.Get(), uiToggleWeekly.Get()}) {
        if (!toggle) continue;
        toggle->onValueChanged.AddListener([self = rt::Ref<AchievementPanel>(this)](bool) {
            if (AchievementPanel* panel = self.Get()) panel->ShowGroup();
        });
    }
    ShowGroup();
}

void AchievementPanel::ShowGroup() {
    const rt::Toggle* daily = uiToggleDaily.Get();
    const rt::Toggle* weekly = uiToggleWeekly.Get();
    UT_Helper::SetActive(uiGroupDaily.Get(), daily && daily->IsOn());
    UT_Helper::SetActive(uiGroupWeekly.Get(), weekly && weekly->IsOn());
}

void AchievementPanel::OnClickBack() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
    UIManager::Instance().PopPanel();
}

}  // namespace bingo
