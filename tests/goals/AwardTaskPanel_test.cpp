// The goal award dialog: what it shows for a goal paying coins or chips, the sound once it is
// in place, and the message that lets the award queue go on when it has gone.
#include <gtest/gtest.h>

#include "GoalsFixture.h"
#include "common/MessageCenter.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Text.h"
#include "shell/UT_Helper.h"
#include "tables/SysDefine.h"

namespace goalstest {
namespace {

using AwardTaskPanelTest = GoalsFixture;

TEST_F(AwardTaskPanelTest, ItShowsTheGoalAndItsRewardAndLetsTheQueueGoOnWhenClosed) {
    LaunchToLobby();
    std::vector<int32_t> finished;
    bingo::DelMessageDelivery listener([&finished](const bingo::KeyValuesUpdate& kv) {
        if (kv.Key() == bingo::SysDefine::MsgInfo_TaskAwardOp_Finish) finished.push_back(kv.Int());
    });
    bingo::MessageCenter::AddMsgListener(bingo::SysDefine::MsgType_AwardMsgOperation, listener);
    const uint64_t chips = Wallet().Chips();

    bingo::UT_Helper::ShowAwardTask(0, 806);
    runner->Wait(0.25);
    Shot("goal_award_sliding");
    EXPECT_EQ(Played("achieve"), 0);
    runner->Wait(0.4);
    EXPECT_EQ(Played("achieve"), 1);
    EXPECT_EQ(TextOf("Content/Detail"), "You have got 6 Double Bingos today!");
    // The amount counts up once the card is in place.
    runner->Wait(0.9);
    EXPECT_EQ(TextOf("Content/Award"), "6");
    EXPECT_TRUE(Exists("AwardTaskPanel(Clone)/Content/Chips"));
    EXPECT_FALSE(Exists("AwardTaskPanel(Clone)/Content/Coin"));
    // The goal was paid when it was reached: the dialog pays nothing.
    EXPECT_EQ(Wallet().Chips(), chips);
    Shot("goal_award");
    // It stays until its button is pressed.
    runner->Wait(10);
    EXPECT_EQ(Panels().back(), "AwardTask");
    Tap("AwardTaskPanel(Clone)/Content/Collect");
    EXPECT_TRUE(finished.empty());
    runner->Wait(0.6);
    EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});
    EXPECT_EQ(finished, std::vector<int32_t>{806});
    bingo::MessageCenter::RemoveMsgListener(bingo::SysDefine::MsgType_AwardMsgOperation, listener);
}

TEST_F(AwardTaskPanelTest, ACoinGoalShowsTheCoinAndItsGroupedAmount) {
    LaunchToLobby();
    bingo::UT_Helper::ShowAwardTask(1, 704);
    runner->Wait(1.5);
    EXPECT_EQ(TextOf("Content/Detail"), "You have played 1500 jackpot rounds this week!");
    EXPECT_EQ(TextOf("Content/Award"), "1,500");
    EXPECT_TRUE(Exists("AwardTaskPanel(Clone)/Content/Coin"));
    EXPECT_FALSE(Exists("AwardTaskPanel(Clone)/Content/Chips"));
}

}  // namespace
}  // namespace goalstest
