// The goals screen in the running game: each line's progress, bar and reward or reached mark,
// and the tabs between the day's and the week's goals.
#include <gtest/gtest.h>

#include "GoalsFixture.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Text.h"
#include "shell/AchievementItem.h"

namespace goalstest {
namespace {

class AchievementPanelTest : public GoalsFixture {
  protected:
    rt::GameObject* Line(int id) {
        const auto found =
            rt::Engine::Current()->GetScene().FindByPathTail("Goal_" + std::to_string(id));
        return found.size() == 1 ? found.front() : nullptr;
    }
    std::string Text(int id, const char* child) {
        rt::GameObject* line = Line(id);
        rt::GameObject* object = line ? line->Find(child) : nullptr;
        auto* text = object ? object->GetComponent<rt::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    float Bar(int id) { return Line(id)->Find("Progress")->GetComponent<rt::Slider>()->Value(); }
    bool Shown(int id, const char* child) { return Line(id)->Find(child)->ActiveInHierarchy(); }
};

TEST_F(AchievementPanelTest, EachLineShowsItsProgressAndItsRewardOrTheReachedMark) {
    LaunchToLobby();
    Wallet().SetToday_PlayRoundsOfBingo(9);
    Wallet().SetToday_DaubTiles(84);
    Wallet().SetToday_UsePowerups(5);
    Wallet().SetToday_GetSingleBingos(14);
    Push(bingo::UIPanelType::Achievement);
    runner->Wait(0.2);
    EXPECT_EQ(Text(801, "ProgressText"), "6/6");
    EXPECT_TRUE(Shown(801, "Reached"));
    EXPECT_FALSE(Shown(801, "Reward"));
    EXPECT_EQ(Text(802, "Title"), "On the board");
    EXPECT_EQ(Text(802, "Info"), "Daub 120 tiles(any stage)");
    EXPECT_EQ(Text(802, "ProgressText"), "84/120");
    EXPECT_EQ(Text(802, "Reward/Amount"), "300");
    EXPECT_TRUE(Shown(802, "Reward"));
    EXPECT_EQ(Text(808, "ProgressText"), "3/7");
    EXPECT_EQ(Text(806, "Reward/Amount"), "6");
    // The bars fill up to their share as the lines come into view.
    const float early = Bar(802);
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 0.7f);
    Shot("goals_filling");
    runner->Wait(0.6);
    EXPECT_FLOAT_EQ(Bar(802), 0.7f);
    EXPECT_FLOAT_EQ(Bar(801), 1);
    Shot("goals_daily");
}

TEST_F(AchievementPanelTest, TheTabsSwitchBetweenTheDaysAndTheWeeksGoals) {
    LaunchToLobby();
    Wallet().SetWeek_DaubTiles(1500);
    Wallet().SetWeek_UsePowerups(40);
    Tap("Buttons/Goals");
    runner->Wait(0.2);
    EXPECT_EQ(Line(702), nullptr);  // the weekly lines are hidden
    Tap("Tabs/Weekly");
    runner->Wait(0.8);
    ASSERT_NE(Line(702), nullptr);
    EXPECT_EQ(Line(802), nullptr);
    EXPECT_EQ(Text(702, "ProgressText"), "1200/1200");
    EXPECT_EQ(Text(703, "ProgressText"), "40/100");
    EXPECT_EQ(Text(703, "Reward/Amount"), "1,000");
    EXPECT_EQ(Text(708, "ProgressText"), "1/7");
    Shot("goals_weekly");
    // The top bar's back button leads back to the lobby.
    Tap("AchievementPanel(Clone)/TopBarHolder/TopBar(Clone)/Content/Back");
    runner->Wait(0.2);
    EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});
}

}  // namespace
}  // namespace goalstest
