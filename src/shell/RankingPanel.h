// The ranking screen: the prize tiers of the daily, weekly and monthly seasons behind three
// tabs, and the time left until the chosen season starts again, counting down. It carries its
// own top bar with a back button.
#pragma once

#include <array>
#include <string>

#include "runtime/core/Clock.h"
#include "runtime/core/Handle.h"
#include "shell/PlainPanel.h"

namespace rt {
class Text;
class Toggle;
}  // namespace rt

namespace bingo {

class RankingPanel : public PlainPanel {
  public:
    static constexpr int kSeasons = 3;
    // How often each season's countdown is written again (it shows seconds, hours, days).
    static constexpr std::array<float, kSeasons> kFreshIntervals{1, 1800, 43200};
    static constexpr float kNoSeason = 99999;
    static constexpr float kRowPitch = 98;
    // The countdown's size, and the smallest it shrinks to so that it keeps to one line.
    static constexpr int kResetTextSize = 26;
    static constexpr int kResetTextMinSize = 14;

    // The countdown's interval is the chosen season's.
    void OnEnter() override;

    // Shows the season of the tab that is on and its countdown.
    void OnValueChangeToggle();
    void OnClickBack();
    // What the countdown says at now for the first season whose tab is on ("" for none).
    std::string ResetText(const rt::WallTime& now) const;

    // ---- the layout (wired by the template) ------------------------------------------------
    rt::ObjectHandle m_uiTransTopBarAddto;
    std::array<rt::ObjectHandle, kSeasons> uiContainers;
    std::array<rt::ObjectHandle, kSeasons> uiGroups;
    std::array<rt::Ref<rt::Toggle>, kSeasons> uiToggles;
    rt::Ref<rt::Text> uiTextResetInfo;

  protected:
    // First show: the top bar, the tier lines of every season, then the tabs.
    void Start() override;
    // Writes the countdown again once its interval has passed.
    void Update() override;

  private:
    // The season of the first tab that is on, or -1.
    int ChosenSeason() const;
    void FreshResetText();

    double _lastFreshTime = 0;
    float _freshInterval = kNoSeason;
};

}  // namespace bingo
