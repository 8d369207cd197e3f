// The goals screen: the day's and the week's goals, each a line with its progress, behind two
// tabs. It carries its own top bar with a back button.
#pragma once

#include "runtime/core/Handle.h"
#include "shell/PlainPanel.h"

namespace rt {
class Toggle;
}  // namespace rt

namespace bingo {

class AchievementPanel : public PlainPanel {
  public:
    // Shows the daily or the weekly goals, as the tabs say.
    void ShowGroup();
    // The top bar's back button.
    void OnClickBack();

    // ---- the layout (wired by the template) ------------------------------------------------
    rt::ObjectHandle m_uiTransTopBarAddto;
    rt::Ref<rt::Toggle> uiToggleDaily;
    rt::Ref<rt::Toggle> uiToggleWeekly;
    rt::ObjectHandle uiGroupDaily;
    rt::ObjectHandle uiGroupWeekly;

  protected:
    // First show: the top bar, then the group of the tab that is on.
    void Start() override;
};

}  // namespace bingo
