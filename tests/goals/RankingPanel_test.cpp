// The ranking screen: each season's prize tiers and the countdown to its next start, which
// moves on while the screen is open.
#include <gtest/gtest.h>

#include "GoalsFixture.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "shell/UT_Helper.h"
#include "shell/awards/AwardRankPanel.h"

namespace goalstest {
namespace {

// Opens the ranking screen at a chosen moment and reads its rows; the season word ("Daily",
// "Weekly", "Monthly") is the start of the list object's name.
class RankingPanelTest : public GoalsFixture {
  protected:
    void OpenAt(const rt::WallTime& now) {
        // Set before the launch so that the game starts on this day. The launch itself uses up
        // game time, so SetNow puts the clock back to the exact moment before the screen opens.
        now_ = now;
        LaunchToLobby();
        SetNow(now);
        Tap("Buttons/Rankings");
        runner->Step();
    }
    size_t Lines(const std::string& season) {
        const auto found =
            rt::Engine::Current()->GetScene().FindByPathTail(season + "Ranking/Content");
        // A list that is absent, or found more than once, counts as 0 rows.
        return found.size() == 1 ? found.front()->ChildCount() : 0;
    }
    std::string Line(const std::string& season, int row, const char* part) {
        // Rows count from 0, so row 3 is the fourth tier.
        return TextOf(season + "Ranking/Content/RankingItem_" + std::to_string(row) + "/" + part);
    }
};

TEST_F(RankingPanelTest, TheDailyCountdownCutsEveryPartAndMovesOnEverySecond) {
    // 5 hours, 7 minutes and 9.6 seconds before midnight.
    OpenAt(LocalTime(2026, 4, 30, 18, 52, 50.4));
    // The part seconds are dropped, not rounded: 9.6 s left reads 09, where rounding would give
    // 10. After 0.5 s about 9.1 s are left and it still reads 09; after 0.7 s more, about 8.4 s,
    // it reads 08.
    EXPECT_EQ(TextOf("Timer/ResetInfo"), "Reset in 5:07:09");
    runner->Wait(0.5);
    EXPECT_EQ(TextOf("Timer/ResetInfo"), "Reset in 5:07:09");
    runner->Wait(0.7);
    EXPECT_EQ(TextOf("Timer/ResetInfo"), "Reset in 5:07:08");
    Shot("rankings_daily");
}

TEST_F(RankingPanelTest, EachSeasonShowsItsTiersAndItsOwnCountdown) {
    // Sunday 31 May 2026, a little before 10:00: the last day of the week and of the month.
    OpenAt(LocalTime(2026, 5, 31, 9, 58));
    EXPECT_EQ(Lines("Daily"), 6u);
    EXPECT_EQ(Line("Daily", 0, "Range"), "");
    EXPECT_TRUE(Exists("DailyRanking/Content/RankingItem_0/Medal_1"));
    EXPECT_EQ(Line("Daily", 3, "Range"), "4-10");
    EXPECT_EQ(Line("Daily", 3, "Name"), "xx");
    EXPECT_EQ(Line("Daily", 3, "Experience"), "xxxx");
    EXPECT_EQ(Line("Daily", 0, "Coins"), "50,000");

    Tap("Tabs/Weekly");
    runner->Wait(0.1);
    // The week starts again on Monday: on its Sunday the countdown runs to that midnight.
    EXPECT_EQ(TextOf("Timer/ResetInfo"), "Reset in 0 days.14 hours");
    EXPECT_EQ(Lines("Weekly"), 7u);
    EXPECT_EQ(Line("Weekly", 6, "Range"), "26-50");
    Shot("rankings_weekly");

    Tap("Tabs/Monthly");
    runner->Wait(0.1);
    // The monthly text has whole days only, so the 14 hours left of 31 May come out as 0 days.
    EXPECT_EQ(TextOf("Timer/ResetInfo"), "Reset in 0 days");
    EXPECT_EQ(Lines("Monthly"), 9u);
    EXPECT_EQ(Line("Monthly", 8, "Range"), "76-100");
    EXPECT_EQ(Line("Monthly", 8, "Coins"), "5,000");
    EXPECT_EQ(Line("Monthly", 8, "Chips"), "25");
    // Medals are numbered from 1 and rows from 0, so row 2 carries Medal_3.
    EXPECT_TRUE(Exists("MonthlyRanking/Content/RankingItem_2/Medal_3"));
    Shot("rankings_monthly");
}

TEST_F(RankingPanelTest, OnAMondayTheWeekHasSixDaysAndTheRestOfTheDayLeft) {
    OpenAt(LocalTime(2026, 6, 1, 9, 30));
    Tap("Tabs/Weekly");
    runner->Wait(0.1);
    // From Monday 9:30 to the next Monday's midnight is 6 days, 14 hours and 30 minutes; the
    // minutes are dropped.
    EXPECT_EQ(TextOf("Timer/ResetInfo"), "Reset in 6 days.14 hours");
}

TEST_F(RankingPanelTest, ThePrizeDialogShowsThePlacePaysNothingAndClosesItself) {
    LaunchToLobby();
    // Read before the dialog opens, so the comparison at the end covers its whole life.
    const uint64_t coins = Wallet().Coin(), chips = Wallet().Chips();
    bingo::UT_Helper::ShowAwardRank();
    runner->Wait(0.6);
    EXPECT_EQ(TextOf("Content/Detail"), "You've got a top 0 in today's ranking match.");
    runner->Wait(0.9);
    EXPECT_EQ(TextOf("AwardRankPanel(Clone)/Content/Coin"), "0");
    EXPECT_EQ(TextOf("AwardRankPanel(Clone)/Content/Chips"), "0");
    Shot("ranking_award");
    // The waits add up to 5.4 s here with the dialog still on top, and to 6.2 s after the next
    // one, by when it must have closed without a tap.
    runner->Wait(3.9);
    EXPECT_EQ(Panels().back(), "AwardRank");
    runner->Wait(0.8);
    EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});
    EXPECT_EQ(Wallet().Coin(), coins);
    EXPECT_EQ(Wallet().Chips(), chips);
    // The first argument picks the season's wording: 2 is the month, and 3, which has no season,
    // gives an empty text.
    EXPECT_EQ(bingo::AwardRankPanel::DetailText(2, 7),
              "You've got a top 7 in this month ranking match.");
    EXPECT_EQ(bingo::AwardRankPanel::DetailText(3, 7), "");
}

}  // namespace
}  // namespace goalstest
