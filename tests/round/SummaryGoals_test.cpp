// The daily and weekly goals at the round's summary: the round that reaches a goal pays it
// when the summary opens, with its mark in the save file, and its award screen follows the
// show and waits for the player.
#include <gtest/gtest.h>

#include "record/IOHelper.h"
#include "record/RecordManager.h"
#include "round/SummaryFixture.h"
#include "round/SummaryPanel.h"

namespace roundtest {
namespace {

using bingo::RecordManager;

bingo::CashAsset& Wallet() {
    return RecordManager::Instance().GetCashAsset();
}

TEST_F(SummaryTest, TheRoundThatReachesAGoalPaysItOnEntryAndItsScreenWaitsAfterTheShow) {
    // Five rounds played today; the sixth reaches "All good things" (300 coins).
    Wallet().SetToday_PlayRoundsOfBingo(5);
    const uint64_t coins = Wallet().Coin();
    FinishRound({.stage = 1, .exp = 1, .coin = 10});
    OpenSummary();
    EXPECT_EQ(Wallet().Coin(), coins + 10 + 300);
    EXPECT_TRUE(RecordManager::Instance().m_todayTaskFullFilArray[0]);
    std::string whyNot;
    const auto disk =
        bingo::IOHelper::GetData(RecordManager::RecordPath_CashAsset().string(), &whyNot);
    ASSERT_TRUE(disk && disk->wallet);
    EXPECT_EQ(disk->wallet->Coin(), coins + 10 + 300);
    EXPECT_TRUE(disk->wallet->DailyGoals.Paid[0]);
    EXPECT_EQ(runner->Dump()["awardQueue"], nlohmann::json::array({"TaskAward"}));

    ASSERT_TRUE(RunUntil([this] { return Summary()->AnimOver(); }, 8.0));
    ASSERT_TRUE(RunUntil([this] { return Panels().back() == "AwardTask"; }, 1.0));
    runner->Wait(8);
    EXPECT_EQ(Panels().back(), "AwardTask") << "a goal's screen waits for the player";
    ASSERT_TRUE(Tap("Content/Collect"));
    ASSERT_TRUE(RunUntil([this] { return Panels().back() == "Summary"; }, 1.0));
    runner->Step();  // the queue lets the closed screen go
    EXPECT_EQ(runner->Dump()["awardQueue"], nlohmann::json::array());
    EXPECT_EQ(Wallet().Coin(), coins + 10 + 300) << "the screen only shows what was paid";
}

}  // namespace
}  // namespace roundtest
