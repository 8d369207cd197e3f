// The goal periods in a running game: a day and a week that end while the game runs end then,
// and a round whose summary opens after midnight counts in the new day.
#include <gtest/gtest.h>

#include "GoalsFixture.h"
#include "engine/GameManager.h"
#include "record/RecordManager.h"
#include "shell/UIManager.h"

namespace goalstest {
namespace {

using bingo::RecordManager;

class GoalPeriodsTest : public GoalsFixture {
  protected:
    RecordManager& Record() { return RecordManager::Instance(); }
    // Five rounds today and this week: the sixth reaches "All good things".
    void FiveRoundsPlayed() {
        Wallet().SetToday_PlayRoundsOfBingo(5);
        Wallet().SetWeek_PlayRoundsOfBingo(5);
    }
};

TEST_F(GoalPeriodsTest, ADayAndAWeekThatEndWhileTheGameRunsEndThen) {
    now_ = LocalTime(2026, 5, 3, 23, 59, 30);  // a Sunday, day 123
    LaunchToLobby();
    FiveRoundsPlayed();
    ASSERT_EQ(Record().Daily_EndDayOfYear, 124);
    ASSERT_EQ(Record().Weekly_EndDayOfYear, 123);
    const int64_t midnight = LocalTime(2026, 5, 4, 0).unixMicros;
    ASSERT_TRUE(RunUntil([&] { return rt::GetClock().LocalNow().unixMicros >= midnight; }, 60));
    runner->Wait(1.1);
    EXPECT_EQ(Wallet().Today_PlayRoundsOfBingo(), 0);
    EXPECT_EQ(Wallet().Week_PlayRoundsOfBingo(), 0);
    EXPECT_EQ(Record().Daily_EndDayOfYear, 125);
    EXPECT_EQ(Record().Weekly_EndDayOfYear, 130);
    EXPECT_EQ(runner->Dump()["goals"]["dailyEnds"], "2026-125");
}

TEST_F(GoalPeriodsTest, ARoundSummedUpAfterMidnightCountsInTheNewDay) {
    now_ = LocalTime(2026, 4, 30, 23, 59, 50);  // a Thursday
    LaunchToLobby();
    FiveRoundsPlayed();
    // Midnight passes, and in the same moment the round's summary opens.
    SetNow(LocalTime(2026, 5, 1, 0, 0, 0.2));
    bingo::GameManager& round = bingo::GameManager::Instance();
    round.Reset();
    round.PushData_SelectStage(1);
    bingo::UIManager::Instance().CleanPanel();
    bingo::UIManager::Instance().PushPanel(bingo::UIPanelType::Summary);
    ASSERT_EQ(Panels(), std::vector<std::string>{"Summary"});
    EXPECT_EQ(Wallet().Today_PlayRoundsOfBingo(), 1);
    EXPECT_FALSE(Record().m_todayTaskFullFilArray[0]) << "not the old day's sixth round";
    EXPECT_EQ(Wallet().Week_PlayRoundsOfBingo(), 6) << "the week goes on";
}

}  // namespace
}  // namespace goalstest
