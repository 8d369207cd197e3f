// The daily and weekly goals: progress from the counters, the award check that pays reached
// goals with their marks in one save, and the period check at start-up, also when the
// device's clock is moved.
#include <gtest/gtest.h>

#include "record/IOHelper.h"
#include "record/LocalDate.h"
#include "record/RecordManager.h"
#include "runtime/core/PrefStore.h"
#include "support/RecordFixture.h"
#include "tables/CSVManager.h"

namespace recordtest {
namespace {

using bingo::CashAsset;
using bingo::LocalDate;
using bingo::RecordManager;
using Award = RecordManager::TaskAward;

constexpr int32_t kOffset = 3600;

// hh:mm of a local day, at the test's offset from UTC.
rt::WallTime At(int year, int month, int day, int hour = 10, int minute = 0) {
    rt::WallTime moment = LocalDate{year, month, day}.Midnight(kOffset);
    moment.unixMicros += (int64_t{hour} * 3600 + minute * 60) * 1000000;
    return moment;
}

class GoalsTest : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        bingo::CSVManager::Instance().Init();
    }
    RecordManager& Record() { return RecordManager::Instance(); }
    CashAsset& Wallet() { return Record().GetCashAsset(); }

    // A run's start-up as far as the goals, at the given moment; later calls are later runs
    // on the same data folder.
    void StartAt(const rt::WallTime& now) {
        ReopenPrefs();
        Record().Init();
        Record().ReadConfig();
        Record().ReadRecord();
        Record().LoadTaskProcess();
        Record().CheckTaskLife(now);
    }
    // The day's goals 801..805 reached, 806 and 807 one short.
    void AllButTwoDailyGoals() {
        Wallet().SetToday_PlayRoundsOfBingo(6);
        Wallet().SetToday_DaubTiles(120);
        Wallet().SetToday_UsePowerups(5);
        Wallet().SetToday_PlayRoundsOfJackpotStages(6);
        Wallet().SetToday_GetSingleBingos(12);
        Wallet().SetToday_GetDoubleBingos(5);
        Wallet().SetToday_GetTripleBingos(2);
    }
    CashAsset WalletOnDisk() {
        std::string whyNot;
        auto parsed = bingo::IOHelper::GetData(SaveFile().string(), &whyNot);
        return parsed && parsed->wallet ? *parsed->wallet : CashAsset();
    }
};

TEST_F(GoalsTest, ProgressReadsTheCountersAndOnlyTheSevenGoalsOfEachPeriodHaveOne) {
    StartAt(At(2026, 4, 30));
    Wallet().SetToday_DaubTiles(130);
    Wallet().SetWeek_GetTripleBingos(4);
    EXPECT_EQ(Record().GetTaskProcessStep(802), 130);
    EXPECT_EQ(Record().GetTaskProcessStep(707), 4);
    for (const int id : {808, 708, 800, 709, 604}) EXPECT_EQ(Record().GetTaskProcessStep(id), -1);
    EXPECT_TRUE(Record().CheckTaskItemFullfil(802));
    EXPECT_FALSE(Record().CheckTaskItemFullfil(707));
    EXPECT_FALSE(Record().CheckTaskItemFullfil(604));
    EXPECT_EQ(Record().GetTodayTaskCompleteStep(), 1);
    EXPECT_FALSE(Record().IsTodayTaskComplete());
}

TEST_F(GoalsTest, GoalsReachedInOneRoundArePaidInIdOrderWithTheAllGoalsAwardAndSavedAtOnce) {
    StartAt(At(2026, 4, 30));
    AllButTwoDailyGoals();
    EXPECT_EQ(Record().CheckTaskProcess(),
              (std::vector<Award>{{0, 801}, {0, 802}, {0, 803}, {0, 804}, {0, 805}}));
    const uint64_t coins = Wallet().Coin(), chips = Wallet().Chips();
    EXPECT_EQ(coins, 5000u + 300 + 300 + 500 + 500);
    EXPECT_EQ(chips, 50u + 3);

    // One round brings the sixth double and the third triple.
    Wallet().SetToday_GetDoubleBingos(6);
    Wallet().SetToday_GetTripleBingos(3);
    EXPECT_EQ(Record().CheckTaskProcess(), (std::vector<Award>{{0, 806}, {0, 807}, {0, 808}}));
    EXPECT_EQ(Wallet().Coin(), coins + 750);
    EXPECT_EQ(Wallet().Chips(), chips + 6 + 5);
    EXPECT_TRUE(Record().m_todayTaskComplete);
    // Each paid goal's screen waits in the award queue, in the order paid.
    EXPECT_EQ(Record().AwardOperationQueue().Kinds(), std::vector<std::string>(8, "TaskAward"));
    // The rewards and their marks are on disk together.
    const CashAsset disk = WalletOnDisk();
    EXPECT_EQ(disk.Coin(), coins + 750);
    EXPECT_EQ(disk.DailyGoals.Paid, std::vector<bool>(7, true));
    EXPECT_TRUE(disk.DailyGoals.AllPaid);

    // A second check in the same period pays nothing.
    Wallet().SetToday_PlayRoundsOfBingo(20);
    EXPECT_TRUE(Record().CheckTaskProcess().empty());
    EXPECT_EQ(Wallet().Coin(), coins + 750);
}

TEST_F(GoalsTest, APaidGoalStaysPaidAfterARestartAndAReachedUnpaidOneIsPaidAtTheNextCheck) {
    StartAt(At(2026, 4, 30));
    Wallet().SetToday_PlayRoundsOfBingo(6);
    ASSERT_EQ(Record().CheckTaskProcess(), (std::vector<Award>{{0, 801}}));
    StartAt(At(2026, 4, 30, 18));
    EXPECT_TRUE(Record().m_todayTaskFullFilArray[0]);
    EXPECT_TRUE(Record().CheckTaskProcess().empty());
    EXPECT_EQ(Wallet().Coin(), 5300u);

    // The daubs of a round reach the disk before the round ends; the game is killed then.
    Wallet().SetToday_DaubTiles(125);
    ASSERT_TRUE(Record().WriteRecord());
    StartAt(At(2026, 4, 30, 19));
    EXPECT_FALSE(Record().m_todayTaskFullFilArray[1]);
    EXPECT_EQ(Record().CheckTaskProcess(), (std::vector<Award>{{0, 802}}));
    EXPECT_EQ(Wallet().Coin(), 5600u);
}

TEST_F(GoalsTest, ASaveFileWithoutMarksCountsWhatIsReachedAsPaid) {
    StartAt(At(2026, 4, 30));
    Wallet().SetWeek_PlayRoundsOfBingo(100);
    Wallet().DailyGoals = {};
    Wallet().WeeklyGoals = {};
    // What an older game wrote: the counters without marks.
    ASSERT_TRUE(bingo::IOHelper::SetData(SaveFile().string(), Wallet()));
    StartAt(At(2026, 4, 30, 12));
    EXPECT_TRUE(Record().m_weekTaskFullFilArray[0]);
    EXPECT_TRUE(Record().CheckTaskProcess().empty());
}

TEST_F(GoalsTest, AFirstStartBeginsAllThreePeriods) {
    // Thursday 30 April 2026 (day 120).
    StartAt(At(2026, 4, 30));
    EXPECT_EQ(std::pair(Record().Daily_EndYear, Record().Daily_EndDayOfYear), std::pair(2026, 121));
    // The coming Sunday, 3 May.
    EXPECT_EQ(std::pair(Record().Weekly_EndYear, Record().Weekly_EndDayOfYear),
              std::pair(2026, 123));
    EXPECT_EQ(std::pair(Record().Monthly_EndYear, Record().Monthly_EndMonthOfYear),
              std::pair(2026, 5));
    ReopenPrefs();
    EXPECT_EQ(rt::Prefs().GetInt("Option_DailyTaskEndDay"), 121);
    EXPECT_EQ(rt::Prefs().GetInt("Option_WeeklyTaskEndDay"), 123);
    EXPECT_EQ(rt::Prefs().GetInt("Option_MonthlyTaskEndMonth"), 5);
}

TEST_F(GoalsTest, EachPeriodResetsOnTheFirstStartAfterItsLastDayAndOnlyThen) {
    struct Case {
        const char* what;
        rt::WallTime first, later;
        bool dailyReset, weeklyReset;
    };
    const Case cases[] = {
        {"later the same day", At(2026, 4, 30, 9), At(2026, 4, 30, 23, 59), false, false},
        {"the next day", At(2026, 4, 30, 23, 59), At(2026, 5, 1, 0, 0), true, false},
        {"the week's Sunday", At(2026, 4, 27), At(2026, 5, 3, 23, 59), true, false},
        {"the Monday after", At(2026, 5, 3, 23, 59), At(2026, 5, 4, 0, 1), true, true},
        {"Sunday to Monday over a new year", At(2028, 12, 31), At(2029, 1, 1), true, true},
        {"a second start on New Year's Eve", At(2026, 12, 31, 1), At(2026, 12, 31, 22), false,
         false},
        {"the clock set back a year", At(2026, 4, 30), At(2025, 4, 30), false, false},
        {"the clock set back a day", At(2026, 4, 30), At(2026, 4, 29), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        StartAt(c.first);
        Wallet().SetToday_DaubTiles(7);
        Wallet().SetWeek_DaubTiles(9);
        ASSERT_TRUE(Record().WriteRecord());
        StartAt(c.later);
        EXPECT_EQ(Wallet().Today_DaubTiles(), c.dailyReset ? 0 : 7);
        EXPECT_EQ(Wallet().Week_DaubTiles(), c.weeklyReset ? 0 : 9);
    }
}

TEST_F(GoalsTest, AWeekRunsFromMondayToItsSundayAndANewOneEndsSixDaysOnFromTheMonday) {
    StartAt(At(2026, 4, 5));  // a Sunday, day 95
    EXPECT_EQ(Record().Weekly_EndDayOfYear, 95);
    StartAt(At(2026, 4, 6));  // the Monday after
    EXPECT_EQ(Record().Weekly_EndDayOfYear, 102);
}

TEST_F(GoalsTest, AClockSetBackNeverPaysAGoalTwice) {
    StartAt(At(2026, 5, 10));
    Wallet().SetToday_PlayRoundsOfBingo(6);
    ASSERT_EQ(Record().CheckTaskProcess().size(), 1u);
    // Back to the day before: the period goes on, and so does its paid mark.
    StartAt(At(2026, 5, 9));
    EXPECT_EQ(Wallet().Today_PlayRoundsOfBingo(), 6);
    Wallet().SetToday_PlayRoundsOfBingo(7);
    EXPECT_TRUE(Record().CheckTaskProcess().empty());
    // The next real day starts a new period, in which the goal pays again.
    StartAt(At(2026, 5, 11));
    EXPECT_FALSE(Record().m_todayTaskFullFilArray[0]);
    Wallet().SetToday_PlayRoundsOfBingo(6);
    EXPECT_EQ(Record().CheckTaskProcess(), (std::vector<Award>{{0, 801}}));
    EXPECT_EQ(Wallet().Coin(), 5600u);
}

TEST_F(GoalsTest, PeriodsSetWhileTheClockStoodAYearOnEndWithinOnePeriodOnceItIsBack) {
    // The clock set forward to a Monday in 2028: the periods end on its next day and Sunday.
    StartAt(At(2028, 1, 3));
    ASSERT_EQ(std::pair(Record().Daily_EndYear, Record().Daily_EndDayOfYear), std::pair(2028, 4));
    Wallet().SetToday_PlayRoundsOfBingo(6);
    Wallet().SetWeek_PlayRoundsOfBingo(6);
    ASSERT_EQ(Record().CheckTaskProcess(), (std::vector<Award>{{0, 801}}));
    const uint64_t coins = Wallet().Coin();

    // Back to Thursday 30 April 2026: the periods end with this day and this week, and what
    // they counted and paid stays until then.
    StartAt(At(2026, 4, 30));
    EXPECT_EQ(std::pair(Record().Daily_EndYear, Record().Daily_EndDayOfYear), std::pair(2026, 121));
    EXPECT_EQ(std::pair(Record().Weekly_EndYear, Record().Weekly_EndDayOfYear),
              std::pair(2026, 123));
    EXPECT_EQ(std::pair(Record().Monthly_EndYear, Record().Monthly_EndMonthOfYear),
              std::pair(2026, 5));
    EXPECT_EQ(WalletOnDisk().DailyGoals.EndDayOfYear, 121) << "saved with the wallet";
    EXPECT_EQ(Wallet().Today_PlayRoundsOfBingo(), 6);
    EXPECT_TRUE(Record().CheckTaskProcess().empty()) << "801 stays paid";

    // The next day is a new period, in which the goal pays again; the week goes on.
    StartAt(At(2026, 5, 1));
    EXPECT_EQ(Wallet().Today_PlayRoundsOfBingo(), 0);
    EXPECT_EQ(Wallet().Week_PlayRoundsOfBingo(), 6);
    Wallet().SetToday_PlayRoundsOfBingo(6);
    EXPECT_EQ(Record().CheckTaskProcess(), (std::vector<Award>{{0, 801}}));
    EXPECT_EQ(Wallet().Coin(), coins + 300);
}

TEST_F(GoalsTest, AWeekEndingWithinSevenDaysOfTodayIsKeptWhenTheClockIsSetBack) {
    StartAt(At(2026, 5, 6));  // a Wednesday: the week ends on Sunday the 10th, day 130
    Wallet().SetWeek_PlayRoundsOfBingo(9);
    Record().WriteRecord();
    StartAt(At(2026, 5, 4));  // the Monday of the same week
    EXPECT_EQ(Record().Weekly_EndDayOfYear, 130);
    EXPECT_EQ(Wallet().Week_PlayRoundsOfBingo(), 9);
    StartAt(At(2026, 5, 3));  // the Sunday before: that week's end is today
    EXPECT_EQ(Record().Weekly_EndDayOfYear, 123);
    EXPECT_EQ(Wallet().Week_PlayRoundsOfBingo(), 9);
}

TEST_F(GoalsTest, TheSaveFilesPeriodsWinOverPreferencesThatDidNotReachTheDisk) {
    StartAt(At(2026, 4, 30));
    rt::Prefs().Save();
    // The next day's reset and a goal paid after it reach the save file; the preferences
    // never reach the disk again before the game is killed.
    rt::Prefs().HoldSaves(true);
    StartAt(At(2026, 5, 1));
    Wallet().SetToday_PlayRoundsOfBingo(6);
    ASSERT_EQ(Record().CheckTaskProcess().size(), 1u);
    rt::Prefs().HoldSaves(false);
    StartAt(At(2026, 5, 1, 12));
    EXPECT_EQ(Record().Daily_EndDayOfYear, 122);
    EXPECT_EQ(Wallet().Today_PlayRoundsOfBingo(), 6);
    EXPECT_TRUE(Record().CheckTaskProcess().empty());
    EXPECT_EQ(Wallet().Coin(), 5300u);
}

TEST_F(GoalsTest, TheEndsOfThePeriodsAndTheWeeksReset) {
    const rt::WallTime sunday = At(2026, 5, 3, 10);
    EXPECT_EQ(RecordManager::GetDailyEndTime(sunday), At(2026, 5, 4, 0));
    EXPECT_EQ(RecordManager::GetWeeklyEndTime(sunday), At(2026, 5, 3, 0));
    EXPECT_EQ(RecordManager::GetWeeklyResetTime(sunday), At(2026, 5, 4, 0));
    const rt::WallTime monday = At(2026, 5, 4, 10);
    EXPECT_EQ(RecordManager::GetWeeklyEndTime(monday), At(2026, 5, 10, 0));
    EXPECT_EQ(RecordManager::GetWeeklyResetTime(monday), At(2026, 5, 11, 0));
    EXPECT_EQ(RecordManager::GetMonthlyEndTime(At(2026, 12, 31, 23)), At(2027, 1, 1, 0));
    EXPECT_EQ(RecordManager::GetDailyEndTime(At(2028, 2, 28)), At(2028, 2, 29, 0));
}

}  // namespace
}  // namespace recordtest
