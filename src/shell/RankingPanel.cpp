/*
 * Lays out the prize lines of the seasons once and then keeps the time to the next reset current.
 * Start builds the rows and hooks the tabs; a tab change runs OnValueChangeToggle, which shows the
 * matching group and sets _freshInterval. Update measures that interval and has FreshResetText
 * write what ResetText works out from the device's clock. The chosen season is not stored:
 * ChosenSeason reads it from the tabs, and its index picks the table, container, group and
 * interval alike.
 */
#include "shell/RankingPanel.h"

#include "record/RecordManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"
#include "shell/RankingItem.h"
#include "shell/ResourcesManager.h"
#include "shell/UIManager.h"
#include "shell/startup/UiKit.h"
#include "tables/CSVManager.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

constexpr int64_t kMicrosPerSecond = 1000000;

// The moment the season that holds now starts again. The week resets on the Monday after its
// Sunday, so on a Sunday the countdown runs to the end of that day.
rt::WallTime SeasonEnd(int season, const rt::WallTime& now) {
    switch (season) {
        case 0:
            return RecordManager::GetDailyEndTime(now);
        case 1:
            return RecordManager::GetWeeklyResetTime(now);
        default:
            return RecordManager::GetMonthlyEndTime(now);
    }
}

std::string TwoDigits(int64_t value) {
    return std::string(value < 10 ? "0" : "").append(std::to_string(value));
}

}  // namespace

void RankingPanel::OnEnter() {
    PlainPanel::OnEnter();
    const int season = ChosenSeason();
    if (season >= 0) _freshInterval = kFreshIntervals[static_cast<size_t>(season)];
}

void RankingPanel::Start() {
    // The bar's callback holds a Ref and not the bare pointer, so a call after the panel is gone
    // finds null and does nothing.
    AttachBackBar(m_uiTransTopBarAddto, [self = rt::Ref<RankingPanel>(this)] {
        if (RankingPanel* panel = self.Get()) panel->OnClickBack();
    });
    ResourcesManager* resources = ResourcesManager::GetInstance();
    for (int season = 0; season < kSeasons; ++season) {
        const CF_RankAward* table = CSVManager::RankAwardTable(season);
        rt::GameObject* container = uiContainers[static_cast<size_t>(season)].Get();
        // A missing part costs only its own season; the others still get their lines.
        if (!table || !container || !resources) continue;
        const auto rows = static_cast<int>(table->Count());
        // The container grows to fit its rows and keeps its width: 5 rows at a pitch of 98 make it
        // 490 high.
        container->Transform().SetSizeDelta(
            {container->Transform().SizeDelta().x, kRowPitch * static_cast<float>(rows)});
        for (int id = 0; id < rows; ++id) {
            rt::GameObject* line = resources->LoadAsset(SysDefine::PrefabPath_RankingItem, false);
            // Each row loads the same template, so once it fails the remaining rows are not tried.
            if (!line) break;
            // The parent comes first, because the scale and the anchored position set below are
            // relative to it.
            line->SetParent(container);
            line->SetName("RankingItem_" + std::to_string(id));
            line->Transform().SetLocalScale({1, 1, 1});
            line->Transform().SetAnchoredPosition(uikit::RowCentre(kRowPitch, rows, id));
            if (auto* item = line->GetComponent<RankingItem>()) item->Init(id, season);
        }
    }
    for (const auto& toggle : uiToggles) {
        if (rt::Toggle* tab = toggle.Get()) {
            // The new value is ignored. Each event reads the tabs afresh, so it does not matter
            // whether the old tab goes off before or after the new one comes on.
            tab->onValueChanged.AddListener([self = rt::Ref<RankingPanel>(this)](bool) {
                if (RankingPanel* panel = self.Get()) panel->OnValueChangeToggle();
            });
        }
    }
    // Called by hand once, since the tab that is on from the start has sent these listeners no
    // event.
    OnValueChangeToggle();
    _lastFreshTime = rt::GetClock().RealtimeSinceStartup();
}

// The first tab that is on wins. Callers must test for -1 before they use the result as an index.
int RankingPanel::ChosenSeason() const {
    for (int season = 0; season < kSeasons; ++season) {
        const rt::Toggle* toggle = uiToggles[static_cast<size_t>(season)].Get();
        if (toggle && toggle->IsOn()) return season;
    }
    return -1;
}

void RankingPanel::OnValueChangeToggle() {
    for (int season = 0; season < kSeasons; ++season) {
        const rt::Toggle* toggle = uiToggles[static_cast<size_t>(season)].Get();
        if (rt::GameObject* group = uiGroups[static_cast<size_t>(season)].Get()) {
            // A group whose tab is not wired stays hidden.
            group->SetActive(toggle && toggle->IsOn());
        }
    }
    const int season = ChosenSeason();
    if (season >= 0) _freshInterval = kFreshIntervals[static_cast<size_t>(season)];
    FreshResetText();
}

void RankingPanel::Update() {
    // Time since startup paces the refresh, so a changed device date cannot stall it; only the
    // text itself follows the device's clock.
    const double now = rt::GetClock().RealtimeSinceStartup();
    if (now - _lastFreshTime <= _freshInterval) return;
    FreshResetText();
    _lastFreshTime = now;
}

void RankingPanel::FreshResetText() {
    rt::Text* text = uiTextResetInfo.Get();
    if (!text) return;
    text->SetText(ResetText(rt::GetClock().LocalNow()));
    // "Reset in 6 days.14 hours" is wider than the well at the full size.
    const float width = text->Transform().Size().x;
    // Starts from the full size on each refresh, so a shorter text grows back. The text is set
    // beforehand because the width is measured on it; if even the smallest size is too wide, that
    // size stays.
    for (int size = kResetTextSize; size >= kResetTextMinSize; --size) {
        text->SetFontSize(size);
        if (text->PreferredWidth() <= width) break;
    }
}

std::string RankingPanel::ResetText(const rt::WallTime& now) const {
    const int season = ChosenSeason();
    if (season < 0) return "";
    // Every part is cut, not rounded: 9.6 seconds left read 9.
    const int64_t left = (SeasonEnd(season, now).unixMicros - now.unixMicros) / kMicrosPerSecond;
    // For 570000 seconds left, days is 6 and hours is 158 % 24 = 14, which the weekly text shows
    // as "6 days.14 hours".
    const int64_t days = left / 86400, hours = left / 3600 % 24;
    switch (season) {
        case 0:
            // Hours are neither padded nor cut at a day: 3725 seconds read "1:02:05".
            return "Reset in " + std::to_string(left / 3600) + ":" + TwoDigits(left / 60 % 60) +
                   ":" + TwoDigits(left % 60);
        case 1:
            return "Reset in " + std::to_string(days) + " days." + std::to_string(hours) + " hours";
        default:
            return "Reset in " + std::to_string(days) + " days";
    }
}

void RankingPanel::OnClickBack() {
    UIManager::Instance().PopPanel();
}

}  // namespace bingo
