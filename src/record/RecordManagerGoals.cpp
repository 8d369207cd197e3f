// The daily and weekly goals of the player record: progress read from the wallet's counters,
// the award check that pays reached goals, and the period check that starts a new day, week
// or month.
#include <array>
#include <memory>
#include <utility>

#include "record/LocalDate.h"
#include "record/RecordManager.h"
#include "record/RecordPrefIO.h"
#include "record/TimeHelper.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "tables/CSVManager.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

using Keys = RecordPrefKeys;
using Counter = int32_t (CashAsset::*)() const;

// Position in this list is the goal's offset from kDailyFirst: the second entry serves id
// kDailyFirst + 1. GetTaskProcessStep calls the entry unchecked, and a list shorter than
// todayTaskNum still compiles with null pointers at its end, so a new goal needs its counter here,
// at the matching place.
constexpr std::array<Counter, RecordManager::todayTaskNum> kDailyCounters = {
    &CashAsset::Today_PlayRoundsOfBingo, &CashAsset::Today_DaubTiles,
    &CashAsset::Today_UsePowerups,       &CashAsset::Today_PlayRoundsOfJackpotStages,
    &CashAsset::Today_GetSingleBingos,   &CashAsset::Today_GetDoubleBingos,
    &CashAsset::Today_GetTripleBingos};
// The same order rule as for the daily list, counted from kWeeklyFirst.
constexpr std::array<Counter, RecordManager::weekTaskNum> kWeeklyCounters = {
    &CashAsset::Week_PlayRoundsOfBingo, &CashAsset::Week_DaubTiles,
    &CashAsset::Week_UsePowerups,       &CashAsset::Week_PlayRoundsOfJackpotStages,
    &CashAsset::Week_GetSingleBingos,   &CashAsset::Week_GetDoubleBingos,
    &CashAsset::Week_GetTripleBingos};

constexpr int32_t kDailyFirst = SysDefine::AchievementDailyIndexStart;
// The id of the extra award for having every daily goal paid. CheckTaskProcess hands it to PayTask
// directly and never tests it against a counter.
constexpr int32_t kDailyAll = SysDefine::AchievementDailyIndexEnd;
constexpr int32_t kWeeklyFirst = SysDefine::AchievementWeeklyIndexStart;
constexpr int32_t kWeeklyAll = SysDefine::AchievementWeeklyIndexEnd;

template <size_t N>
int32_t CountSet(const std::array<bool, N>& flags) {
    int32_t count = 0;
    for (const bool flag : flags) count += flag ? 1 : 0;
    return count;
}

template <size_t N>
std::vector<bool> AsVector(const std::array<bool, N>& flags) {
    return std::vector<bool>(flags.begin(), flags.end());
}

// Copies marks from a list of any length. With 3 saved marks for 7 flags, the last 4 stay false
// and count as unpaid; surplus marks are ignored.
template <size_t N>
void FromVector(const std::vector<bool>& marks, std::array<bool, N>& flags) {
    flags.fill(false);
    for (size_t i = 0; i < N && i < marks.size(); ++i) flags[i] = marks[i];
}

// Day-of-year and year pairs order as the calendar does.
bool OnOrAfter(const LocalDate& day, int32_t year, int32_t dayOfYear) {
    // The year is compared first, so day 1 of 2025 comes after day 365 of 2024. A stored year of
    // 0, meaning no period yet, lies before every real date, which makes CheckTaskLife start the
    // first period.
    return std::pair{day.year, day.dayOfYear} >= std::pair{year, dayOfYear};
}

}  // namespace

// ---- Progress -----------------------------------------------------------------------------------

int32_t RecordManager::GetTaskProcessStep(int32_t taskId) const {
    // The id is turned into an offset and range-checked before it indexes a counter list. An id in
    // neither range gives -1, which CheckTaskItemFullfil takes as not reached.
    const int32_t daily = taskId - kDailyFirst;
    if (daily >= 0 && daily < todayTaskNum) {
        return (m_kCashAsset.*kDailyCounters[static_cast<size_t>(daily)])();
    }
    const int32_t weekly = taskId - kWeeklyFirst;
    if (weekly >= 0 && weekly < weekTaskNum) {
        return (m_kCashAsset.*kWeeklyCounters[static_cast<size_t>(weekly)])();
    }
    return -1;
}

bool RecordManager::CheckTaskItemFullfil(int32_t taskId) const {
    const CF_Achievements::DataEntry* row = CSVManager::AchievementEntry(taskId);
    if (!row) return false;
    const int32_t step = GetTaskProcessStep(taskId);
    // The test for step >= 0 keeps an id without a counter unreached, whatever aim its row holds.
    return step >= 0 && step >= row->AimNumber();
}

// Counts from the live counters, not from the paid marks, so a goal reached since the last
// CheckTaskProcess is already included here.
int32_t RecordManager::GetTodayTaskCompleteStep() const {
    int32_t reached = 0;
    for (int32_t i = 0; i < todayTaskNum; ++i) reached += CheckTaskItemFullfil(kDailyFirst + i);
    return reached;
}

int32_t RecordManager::GetWeekTaskCompleteStep() const {
    int32_t reached = 0;
    for (int32_t i = 0; i < weekTaskNum; ++i) reached += CheckTaskItemFullfil(kWeeklyFirst + i);
    return reached;
}

// Tells that every goal is reached; m_todayTaskComplete tells that the award for all of them was
// handled.
bool RecordManager::IsTodayTaskComplete() const {
    return GetTodayTaskCompleteStep() == todayTaskNum;
}

bool RecordManager::IsWeekTaskComplete() const {
    return GetWeekTaskCompleteStep() == weekTaskNum;
}

// ---- Marks and the award check -----------------------------------------------------------------

void RecordManager::LoadTaskProcess() {
    // The flag is set once AdoptSavedGoalsAndBonus has taken marks from the save file. Deriving
    // them again from the counters would mark a goal that is reached but still unpaid as paid, and
    // its reward would be lost.
    if (goalMarksLoaded_) return;
    // Without kept marks, what is reached counts as paid: a goal is never paid twice.
    for (int32_t i = 0; i < todayTaskNum; ++i) {
        m_todayTaskFullFilArray[static_cast<size_t>(i)] = CheckTaskItemFullfil(kDailyFirst + i);
    }
    // Derived from the marks just set, so the award for all goals counts as paid too when every
    // single goal does.
    m_todayTaskComplete = CountSet(m_todayTaskFullFilArray) == todayTaskNum;
    for (int32_t i = 0; i < weekTaskNum; ++i) {
        m_weekTaskFullFilArray[static_cast<size_t>(i)] = CheckTaskItemFullfil(kWeeklyFirst + i);
    }
    m_weekTaskComplete = CountSet(m_weekTaskFullFilArray) == weekTaskNum;
}

void RecordManager::PayTask(int32_t taskId) {
    const CF_Achievements::DataEntry* row = CSVManager::AchievementEntry(taskId);
    // Single goals have had their row checked by CheckTaskItemFullfil; for the all-goals ids this
    // is the only check, and without a row nothing is added.
    if (!row) return;
    const uint64_t amount = row->RewardAmount();
    if (row->PaysChips()) {
        m_kCashAsset.AddChips(amount);
    } else {
        m_kCashAsset.AddCoin(amount);
    }
}

// Pays each reached goal once per period and returns the awards in paying order, daily before
// weekly. The marks carry the once-only rule: counters stay at or above their aim until the period
// ends, so the counters alone would pay at every call.
std::vector<RecordManager::TaskAward> RecordManager::CheckTaskProcess() {
    std::vector<TaskAward> paid;
    auto checkPeriod = [&](int32_t type, int32_t first, int32_t allId, auto& flags,
                           bool& complete) {
        for (int32_t i = 0; i < static_cast<int32_t>(flags.size()); ++i) {
            // A reference into the member array, so that setting it below changes the kept mark.
            bool& flag = flags[static_cast<size_t>(i)];
            if (flag || !CheckTaskItemFullfil(first + i)) continue;
            flag = true;
            PayTask(first + i);
            paid.push_back({type, first + i});
        }
        // Runs after the loop and counts marks, so the call that pays the last open goal also pays
        // the award for all: that goal and allId both land in the list.
        if (!complete && CountSet(flags) == static_cast<int32_t>(flags.size())) {
            complete = true;
            PayTask(allId);
            paid.push_back({type, allId});
        }
    };
    checkPeriod(SysDefine::AchievementDailyType, kDailyFirst, kDailyAll, m_todayTaskFullFilArray,
                m_todayTaskComplete);
    checkPeriod(SysDefine::AchievementWeeklyType, kWeeklyFirst, kWeeklyAll, m_weekTaskFullFilArray,
                m_weekTaskComplete);
    // The rewards and their marks reach the disk together, before any screen shows them.
    if (paid.empty()) return paid;
    WriteRecord();
    for (const TaskAward& award : paid) {
        _awardOperationQueue.PutIn(std::make_unique<TaskAwardOperationItem>(award.type, award.id));
    }
    return paid;
}

// ---- Periods ---------------------------------------------------------------------------------

rt::WallTime RecordManager::GetDailyEndTime(const rt::WallTime& now) {
    // The midnight that begins tomorrow, in the UTC offset of now: at 15:00 on 10 March it is
    // 00:00 on 11 March.
    return LocalDate::Of(now).AddDays(1).Midnight(now.utcOffsetSeconds);
}

rt::WallTime RecordManager::GetWeeklyEndTime(const rt::WallTime& now) {
    const LocalDate today = LocalDate::Of(now);
    // Sunday is 0 and closes the week. A Wednesday (3) gives 7 - 3 = 4 days to go, a Monday 6;
    // Sunday needs its own case, since 7 - 0 would name the following Sunday.
    const int32_t toSunday = today.dayOfWeek == 0 ? 0 : 7 - today.dayOfWeek;
    return today.AddDays(toSunday).Midnight(now.utcOffsetSeconds);
}

rt::WallTime RecordManager::GetMonthlyEndTime(const rt::WallTime& now) {
    return LocalDate::Of(now).FirstOfNextMonth().Midnight(now.utcOffsetSeconds);
}

rt::WallTime RecordManager::GetDailyEndTime() const {
    return GetDailyEndTime(rt::GetClock().LocalNow());
}

rt::WallTime RecordManager::GetWeeklyEndTime() const {
    return GetWeeklyEndTime(rt::GetClock().LocalNow());
}

rt::WallTime RecordManager::GetMonthlyEndTime() const {
    return GetMonthlyEndTime(rt::GetClock().LocalNow());
}

// GetWeeklyEndTime gives the start of the last day, not the moment the week is over. The reset
// comes one day later, on Monday at 00:00, matching the test in CheckTaskLife.
rt::WallTime RecordManager::GetWeeklyResetTime(const rt::WallTime& now) {
    const rt::WallTime lastDay = GetWeeklyEndTime(now);
    return LocalDate::Of(lastDay).AddDays(1).Midnight(now.utcOffsetSeconds);
}

void RecordManager::CheckTaskLife() {
    CheckTaskLife(rt::GetClock().LocalNow());
}

// All comparisons and new ends use the one time passed in, so midnight passing during the call
// cannot put them on different days.
void RecordManager::CheckTaskLife(const rt::WallTime& now) {
    const LocalDate today = LocalDate::Of(now);
    bool dailyReset = false, weeklyReset = false, monthlyReset = false;

    // An end beyond that of the period holding today was set while the clock stood further on;
    // it is brought back to that end, so the period ends within one period from today. What was
    // counted and paid in it stays, so nothing is paid twice.
    const bool broughtBack = BringBackPeriodEnds(now);

    // A period that has ended starts again: counters zeroed, marks cleared, its new end.
    auto restart = [](auto resetCounters, auto& marks, bool& allMark, const rt::WallTime& end,
                      int32_t& endDay, int32_t& endYear) {
        // Counters and marks have to be cleared together: marks cleared over old counters would
        // pay the goals again, and zeroed counters under old marks would block the new period's
        // awards.
        resetCounters();
        marks.fill(false);
        allMark = false;
        const LocalDate last = LocalDate::Of(end);
        endDay = last.dayOfYear;
        endYear = last.year;
    };
    // The stored daily end is tomorrow: the day starts a new period once it has come. The
    // weekly end is the week's last day (its Sunday): the period ends after it.
    if (OnOrAfter(today, Daily_EndYear, Daily_EndDayOfYear)) {
        // The new end is reckoned from today, not from the old end, so a long absence takes one
        // reset: with a stored end of day 70 and today day 75, the end becomes day 76.
        restart([this] { m_kCashAsset.ResetDailyTask(); }, m_todayTaskFullFilArray,
                m_todayTaskComplete, GetDailyEndTime(now), Daily_EndDayOfYear, Daily_EndYear);
        dailyReset = true;
    }
    // Yesterday on or after the last day means today is past it. If the Sunday is day 75, then day
    // 75 itself compares 74 with 75 and keeps the period; day 76 ends it.
    if (OnOrAfter(today.AddDays(-1), Weekly_EndYear, Weekly_EndDayOfYear)) {
        restart([this] { m_kCashAsset.ResetWeeklyTask(); }, m_weekTaskFullFilArray,
                m_weekTaskComplete, GetWeeklyEndTime(now), Weekly_EndDayOfYear, Weekly_EndYear);
        weeklyReset = true;
    }
    // The stored month is the one after the running period: in December 2024 it is month 1 of
    // 2025, reached when January begins. No counters or marks hang on it, so only the end moves.
    if (std::pair{today.year, today.month} >= std::pair{Monthly_EndYear, Monthly_EndMonthOfYear}) {
        const LocalDate end = LocalDate::Of(GetMonthlyEndTime(now));
        Monthly_EndMonthOfYear = end.month;
        Monthly_EndYear = end.year;
        monthlyReset = true;
    }
    if (!dailyReset && !weeklyReset && !monthlyReset && !broughtBack) return;

    // The zeroed counters, the cleared marks and the new ends in one write of the save file
    // first: a kill before the preferences follow leaves the file right, and it wins.
    if (dailyReset || weeklyReset || broughtBack) WriteRecord();
    // The monthly end is not among what KeepGoalsInWallet copies, so a monthly reset alone skips
    // the record write above and is kept by the preferences.
    WritePeriodEnds();
    WriteConfig();
}

// Has to run before the reset tests, which would otherwise wait for the far-off end. With today
// day 100 and a stored daily end of day 200, the end becomes day 101; the reset test then fails
// for today, and counts and marks survive.
bool RecordManager::BringBackPeriodEnds(const rt::WallTime& now) {
    bool broughtBack = false;
    auto bringBack = [&](const char* period, const LocalDate& end, int32_t& endDay,
                         int32_t& endYear) {
        // Year 0 means no period was set, which is left to CheckTaskLife to start. An end equal to
        // the expected one is normal, and an earlier one is left for the reset tests.
        if (endYear == 0 || std::pair{endYear, endDay} <= std::pair{end.year, end.dayOfYear}) {
            return;
        }
        rt::Log::Info(std::string("The ") + period + " goals' period was to end on day " +
                      std::to_string(endDay) + " of " + std::to_string(endYear) +
                      ", more than one period from today (the clock was set back); it ends on "
                      "day " +
                      std::to_string(end.dayOfYear) + " of " + std::to_string(end.year));
        endDay = end.dayOfYear;
        endYear = end.year;
        broughtBack = true;
    };
    bringBack("daily", LocalDate::Of(GetDailyEndTime(now)), Daily_EndDayOfYear, Daily_EndYear);
    bringBack("weekly", LocalDate::Of(GetWeeklyEndTime(now)), Weekly_EndDayOfYear, Weekly_EndYear);
    const LocalDate month = LocalDate::Of(GetMonthlyEndTime(now));
    // The monthly end is kept as month and year, not as day of year, so it cannot go through the
    // lambda above.
    if (Monthly_EndYear != 0 &&
        std::pair{Monthly_EndYear, Monthly_EndMonthOfYear} > std::pair{month.year, month.month}) {
        Monthly_EndMonthOfYear = month.month;
        Monthly_EndYear = month.year;
        broughtBack = true;
    }
    return broughtBack;
}

// None of these keys flushes at once, so this changes the preference store without saving it to
// disk.
void RecordManager::WritePeriodEnds() {
    RecordPrefIO::Write(Keys::DailyTaskEndDay, Daily_EndDayOfYear);
    RecordPrefIO::Write(Keys::DailyTaskEndYear, Daily_EndYear);
    RecordPrefIO::Write(Keys::WeeklyTaskEndDay, Weekly_EndDayOfYear);
    RecordPrefIO::Write(Keys::WeeklyTaskEndYear, Weekly_EndYear);
    RecordPrefIO::Write(Keys::MonthlyTaskEndMonth, Monthly_EndMonthOfYear);
    RecordPrefIO::Write(Keys::MonthlyTaskEndYear, Monthly_EndYear);
}

// ---- The goals and the free bonus in the save file
// --------------------------------------------------------------

void RecordManager::KeepGoalsInWallet() {
    // A period without an end is not copied, because AdoptSavedGoalsAndBonus reads a year of 0 as
    // nothing saved.
    if (Daily_EndYear != 0) {
        m_kCashAsset.DailyGoals = {Daily_EndDayOfYear, Daily_EndYear,
                                   AsVector(m_todayTaskFullFilArray), m_todayTaskComplete};
    }
    if (Weekly_EndYear != 0) {
        m_kCashAsset.WeeklyGoals = {Weekly_EndDayOfYear, Weekly_EndYear,
                                    AsVector(m_weekTaskFullFilArray), m_weekTaskComplete};
    }
}

void RecordManager::AdoptSavedGoalsAndBonus() {
    const CashAsset::GoalPeriod& daily = m_kCashAsset.DailyGoals;
    const CashAsset::GoalPeriod& weekly = m_kCashAsset.WeeklyGoals;
    // Both periods must be present. If one is missing, neither is taken: the ends stay as they
    // are, and goalMarksLoaded_ is not set, so LoadTaskProcess derives the marks from the
    // counters.
    if (daily.EndYear != 0 && weekly.EndYear != 0) {
        if (daily.EndYear != Daily_EndYear || daily.EndDayOfYear != Daily_EndDayOfYear ||
            weekly.EndYear != Weekly_EndYear || weekly.EndDayOfYear != Weekly_EndDayOfYear) {
            rt::Log::Info("The save file's goal periods replace the preferences' ones");
        }
        Daily_EndDayOfYear = daily.EndDayOfYear;
        Daily_EndYear = daily.EndYear;
        Weekly_EndDayOfYear = weekly.EndDayOfYear;
        Weekly_EndYear = weekly.EndYear;
        // This writes the monthly end as well, from the fields as they stand, so those must
        // already hold the loaded preferences or the stored month would be overwritten.
        WritePeriodEnds();
        FromVector(daily.Paid, m_todayTaskFullFilArray);
        m_todayTaskComplete = daily.AllPaid;
        FromVector(weekly.Paid, m_weekTaskFullFilArray);
        m_weekTaskComplete = weekly.AllPaid;
        goalMarksLoaded_ = true;
    }
    // An empty text leaves the preference's own free bonus time in place.
    if (!m_kCashAsset.FreeBonusNext.empty()) {
        rt::Prefs().SetString(TimeHelper::KeyOf(TimeHelperType::Free_Bonus),
                              m_kCashAsset.FreeBonusNext);
    }
}

}  // namespace bingo
