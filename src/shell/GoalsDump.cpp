/*
 * Builds JSON snapshots from values that other classes hold: the record's goals, the stored bonus
 * moment and the pot. Goals runs Period once for the daily and once for the weekly range and adds
 * the period ends through DayText. FreeBonus reads the stored moment itself instead of asking for
 * the next one, so that taking a dump does not begin a wait.
 */
#include "shell/GoalsDump.h"

#include <cstdio>

#include "record/FreeBonusClock.h"
#include "record/GoldenEggPot.h"
#include "record/RecordManager.h"
#include "record/TimeHelper.h"
#include "tables/CSVManager.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

// Lists the ids from first to all, both included. The last id stands for the whole period, so its
// progress is the count reached and its paid flag is allPaid; the others look themselves up in
// paid by their offset. With 801 to 808, id 803 reads paid[2], and 808 does not touch the array.
nlohmann::json Period(const RecordManager& record, int32_t first, int32_t all, int32_t reached,
                      const auto& paid, bool allPaid) {
    nlohmann::json lines = nlohmann::json::array();
    for (int32_t id = first; id <= all; ++id) {
        // An id without a table row still gets its line, with an aim of 0, so the list keeps its
        // length.
        const CF_Achievements::DataEntry* row = CSVManager::AchievementEntry(id);
        const bool isAll = id == all;
        lines.push_back({{"id", id},
                         {"progress", isAll ? reached : record.GetTaskProcessStep(id)},
                         {"aim", row ? row->AimNumber() : 0},
                         {"paid", isAll ? allPaid : paid[static_cast<size_t>(id - first)]}});
    }
    return lines;
}

// Zeros pad the day to three places, so day 45 of 2024 reads "2024-045" and the texts of
// four-digit years sort by date.
std::string DayText(int32_t year, int32_t dayOfYear) {
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%03d", year, dayOfYear);
    return text;
}

}  // namespace

nlohmann::json GoalsDump::Goals() {
    const RecordManager& record = RecordManager::Instance();
    return {
        {"daily", Period(record, SysDefine::AchievementDailyIndexStart,
                         SysDefine::AchievementDailyIndexEnd, record.GetTodayTaskCompleteStep(),
                         record.m_todayTaskFullFilArray, record.m_todayTaskComplete)},
        {"weekly", Period(record, SysDefine::AchievementWeeklyIndexStart,
                          SysDefine::AchievementWeeklyIndexEnd, record.GetWeekTaskCompleteStep(),
                          record.m_weekTaskFullFilArray, record.m_weekTaskComplete)},
        {"dailyEnds", DayText(record.Daily_EndYear, record.Daily_EndDayOfYear)},
        {"weeklyEnds", DayText(record.Weekly_EndYear, record.Weekly_EndDayOfYear)}};
}

nlohmann::json GoalsDump::FreeBonus() {
    const auto stored = TimeHelper::ReadMoment(TimeHelper::KeyOf(TimeHelperType::Free_Bonus));
    if (!stored) return {{"next", nullptr}, {"secondsLeft", nullptr}, {"available", false}};
    // Read once, so that the seconds left and the available flag describe the same instant.
    const rt::WallTime now = rt::GetClock().LocalNow();
    return {{"next", *TimeHelper::ReadTime(TimeHelperType::Free_Bonus)},
            {"secondsLeft", FreeBonusClock::SecondsLeft(*stored, now)},
            {"available", FreeBonusClock::IsAvailable(*stored, now)}};
}

nlohmann::json GoalsDump::GoldenEgg() {
    const GoldenEggPot::Amounts pot =
        GoldenEggPot::Contents(RecordManager::Instance().GetCashAsset());
    return {{"coin", pot.coin}, {"chips", pot.chips}};
}

}  // namespace bingo
