/*
 * Shows the daily or the weekly goals according to which tab is on. Start attaches the back bar
 * and listens to both tabs, then calls ShowGroup once so that the groups match the tabs before any
 * change is reported.
 */
#include "shell/AchievementPanel.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"

namespace bingo {

void AchievementPanel::Start() {
    AttachBackBar(m_uiTransTopBarAddto, [self = rt::Ref<AchievementPanel>(this)] {
        if (AchievementPanel* panel = self.Get()) panel->OnClickBack();
    });
    for (rt::Toggle* toggle : {uiToggleDaily.Get(), uiToggleWeekly.Get()}) {
        if (!toggle) continue;
        // The reported value is ignored: ShowGroup reads both toggles itself, so it does not
        // matter which one called or in what order.
        toggle->onValueChanged.AddListener([self = rt::Ref<AchievementPanel>(this)](bool) {
            if (AchievementPanel* panel = self.Get()) panel->ShowGroup();
        });
    }
    ShowGroup();
}

void AchievementPanel::ShowGroup() {
    const rt::Toggle* daily = uiToggleDaily.Get();
    const rt::Toggle* weekly = uiToggleWeekly.Get();
    // A missing toggle counts as off and hides its group.
    UT_Helper::SetActive(uiGroupDaily.Get(), daily && daily->IsOn());
    UT_Helper::SetActive(uiGroupWeekly.Get(), weekly && weekly->IsOn());
}

void AchievementPanel::OnClickBack() {
    UIManager::Instance().PopPanel();
}

}  // namespace bingo
