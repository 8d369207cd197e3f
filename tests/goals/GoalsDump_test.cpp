// What the scripted state dump says of the goals, the free bonus and the golden egg.
#include <gtest/gtest.h>

#include "GoalsFixture.h"
#include "record/TimeHelper.h"

namespace goalstest {
namespace {

using GoalsDumpTest = GoalsFixture;

TEST_F(GoalsDumpTest, TheDumpShowsGoalProgressTheBonusCountdownAndTheEggsPot) {
    LaunchToLobby();
    Wallet().SetToday_PlayRoundsOfBingo(2);
    Wallet().SetWeek_DaubTiles(1300);
    Wallet().SetGoldenEggCoin(2050);
    bingo::TimeHelper::SaveTime("Free_Bonus", LocalTime(2026, 4, 30, 13, 30));
    SetNow(LocalTime(2026, 4, 30, 12));
    const nlohmann::json state = runner->Dump();

    const nlohmann::json& daily = state["goals"]["daily"];
    ASSERT_EQ(daily.size(), 8u);
    EXPECT_EQ(daily[0],
              (nlohmann::json{{"id", 801}, {"progress", 2}, {"aim", 6}, {"paid", false}}));
    EXPECT_EQ(daily[7]["id"], 808);
    EXPECT_EQ(daily[7]["progress"], 0);
    EXPECT_EQ(state["goals"]["weekly"][1]["progress"], 1300);
    // Thursday 30 April 2026 (day 120): the day ends into day 121, the week on Sunday, day 123.
    EXPECT_EQ(state["goals"]["dailyEnds"], "2026-121");
    EXPECT_EQ(state["goals"]["weeklyEnds"], "2026-123");

    EXPECT_EQ(state["freeBonus"]["secondsLeft"], 5400);
    EXPECT_EQ(state["freeBonus"]["available"], false);
    EXPECT_EQ(state["goldenEgg"], (nlohmann::json{{"coin", 2050}, {"chips", 25}}));
}

}  // namespace
}  // namespace goalstest
