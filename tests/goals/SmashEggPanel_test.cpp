// The golden egg dialog over the lobby (no round open): its pot, the purchase through the
// sandbox store, the smash that pays the pot and refills it in one save, the flights and the
// closing by itself; an egg paid while the dialog was closed, and a declined purchase.
#include <gtest/gtest.h>

#include "GoalsFixture.h"
#include "engine/GameManager.h"
#include "platform/sandbox/SandboxScriptedAnswers.h"
#include "record/IOHelper.h"
#include "record/RecordManager.h"
#include "round/SmashEggPanel.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "shell/TopBar.h"
#include "shell/UIManager.h"
#include "shop/IAP.h"
#include "support/RoundStart.h"

namespace goalstest {
namespace {

using bingo::IAP;
using bingo::SandboxScriptedAnswers;

class SmashEggPanelTest : public GoalsFixture {
  protected:
    void SetUp() override {
        GoalsFixture::SetUp();
        LaunchToLobby();
        SandboxScriptedAnswers::Instance().scripted = true;
        // Three coin daubs and two chip daubs since the last opening.
        Wallet().SetGoldenEggCoin(2150);
        Wallet().SetGoldenEggChips(27);
    }
    bingo::SmashEggPanel* Panel() {
        const auto found = rt::Engine::Current()->GetScene().FindByPathTail("SmashEggPanel(Clone)");
        return found.empty() ? nullptr : found.front()->GetComponent<bingo::SmashEggPanel>();
    }
    bingo::CashAsset Disk() {
        std::string whyNot;
        auto disk = bingo::IOHelper::GetData(bingo::RecordManager::RecordPath_CashAsset().string(),
                                             &whyNot);
        return disk && disk->wallet ? *disk->wallet : bingo::CashAsset();
    }
    size_t Flying(const char* kind) {
        return rt::Engine::Current()
            ->GetScene()
            .FindByPathTail(std::string("FlyRoot/FlyAwardIcon_") + kind)
            .size();
    }
};

TEST_F(SmashEggPanelTest, ABoughtEggPaysItsPotRefillsItInTheSameSaveAndClosesByItself) {
    Push(bingo::UIPanelType::SmashEgg);
    runner->Wait(0.8);
    EXPECT_EQ(TextOf("EggInfo/Coin"), "2,150");
    EXPECT_EQ(TextOf("EggInfo/Chips"), "27");
    Shot("egg_before");
    const uint64_t coins = Wallet().Coin(), chips = Wallet().Chips();

    Tap("Top/OpenBtn");
    EXPECT_EQ(Played("click"), 1);
    runner->Wait(0.1);  // the store answers
    ASSERT_TRUE(Panel()->Smashed());
    // Paid, refilled and the paid egg used up, all in one save.
    EXPECT_EQ(Wallet().Coin(), coins + 2150);
    EXPECT_EQ(Wallet().Chips(), chips + 27);
    const bingo::CashAsset disk = Disk();
    EXPECT_EQ(disk.Coin(), coins + 2150);
    EXPECT_EQ(disk.Chips(), chips + 27);
    EXPECT_EQ(disk.GoldenEggCoin(), 2000);
    EXPECT_EQ(disk.GoldenEggChips(), 25);
    EXPECT_TRUE(disk.OwedPurchases.empty());
    EXPECT_FALSE(Exists("CloseBtn"));
    EXPECT_FALSE(Exists("Top/OpenBtn"));
    // The top bar shows the wallet as it was until the coins land on it.
    const auto bars = rt::Engine::Current()->GetScene().FindByPathTail(
        "SmashEggPanel(Clone)/TopBarHolder/TopBar(Clone)");
    ASSERT_EQ(bars.size(), 1u);
    const bingo::TopBar* bar = bars.front()->GetComponent<bingo::TopBar>();
    runner->Wait(0.5);
    EXPECT_EQ(bar->Coin(), coins);
    runner->Wait(0.2);
    Shot("egg_smashing");

    // The shell opens at the end of the smash and ten coins, then ten chips, fly.
    runner->Wait(1.0);
    EXPECT_TRUE(Exists("Left/Shell"));
    EXPECT_FALSE(Exists("Left/Egg"));
    EXPECT_EQ(TextOf("ShellInfo/Coin"), "2,150");
    EXPECT_EQ(TextOf("ShellInfo/Chips"), "27");
    runner->Wait(0.55);
    EXPECT_GE(Flying("Coin"), 4u);
    Shot("egg_after");
    runner->Wait(1.0);
    EXPECT_GE(Flying("Chips"), 4u);
    // The counters count up once the last icon of their kind has landed.
    EXPECT_TRUE(RunUntil([&] { return bar->Coin() == coins + 2150; }, 1.5));
    EXPECT_TRUE(RunUntil([&] { return bar->Chips() == chips + 27; }, 1.8));
    // It closes 2 s after the last icon leaves (2 s after the shell opened).
    EXPECT_EQ(Panels().back(), "SmashEgg");
    runner->Wait(0.8);
    EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});
    EXPECT_EQ(Wallet().GoldenEggCoin(), 2000);
    EXPECT_EQ(Wallet().Coin(), coins + 2150);
}

TEST_F(SmashEggPanelTest, AnEggPaidWhileTheDialogWasClosedIsSmashedWhenItNextOpens) {
    const uint64_t coins = Wallet().Coin();
    IAP::Instance()->IAP_BuyProductID(IAP::ProductId_egg);
    runner->Wait(0.1);
    EXPECT_EQ(IAP::Instance()->OwedCount(IAP::ProductId_egg), 1);
    EXPECT_EQ(Wallet().Coin(), coins);
    Push(bingo::UIPanelType::SmashEgg);
    runner->Wait(0.3);
    EXPECT_FALSE(Panel()->Smashed());
    runner->Wait(0.3);
    ASSERT_TRUE(Panel()->Smashed());
    EXPECT_EQ(Wallet().Coin(), coins + 2150);
    EXPECT_EQ(IAP::Instance()->OwedCount(IAP::ProductId_egg), 0);
}

TEST_F(SmashEggPanelTest, ADeclinedPurchaseLeavesTheWholeEggAndTheDialogOpen) {
    SandboxScriptedAnswers::Instance().store = SandboxScriptedAnswers::StoreOutcome::Decline;
    Push(bingo::UIPanelType::SmashEgg);
    runner->Wait(0.5);
    const uint64_t coins = Wallet().Coin();
    Tap("Top/OpenBtn");
    runner->Wait(1);
    EXPECT_FALSE(Panel()->Smashed());
    EXPECT_EQ(Wallet().Coin(), coins);
    EXPECT_EQ(Wallet().GoldenEggCoin(), 2150);
    EXPECT_TRUE(Exists("Left/Egg"));
    // The player closes it.
    Tap("CloseBtn");
    EXPECT_EQ(Played("close_menu"), 1);
    runner->Wait(0.5);
    EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});
}

TEST_F(SmashEggPanelTest, TheRoundsEggIconOpensTheEggAndTheRoundWaitsUntilItHasClosed) {
    testsupport::StartRoundAsThePowerupsScreenDoes({});
    // The countdown, then the first ball.
    ASSERT_TRUE(RunUntil(
        [] {
            return bingo::GameManager::Instance().HatchBallLeftNum <
                   bingo::GameManager::HatchBallDefaultNum;
        },
        20));
    const int32_t left = bingo::GameManager::Instance().HatchBallLeftNum;
    Tap("GamePanel(Clone)/Egg");
    runner->Wait(0.8);
    EXPECT_EQ(Panels(), (std::vector<std::string>{"Game", "SmashEgg"}));
    Shot("egg_over_round");
    // No ball is called while the egg is open.
    runner->Wait(8);
    EXPECT_EQ(bingo::GameManager::Instance().HatchBallLeftNum, left);
    Tap("Top/OpenBtn");
    runner->Wait(7);
    EXPECT_EQ(Panels(), std::vector<std::string>{"Game"});
    EXPECT_EQ(Wallet().GoldenEggCoin(), 2000);
    runner->Wait(4);
    EXPECT_LT(bingo::GameManager::Instance().HatchBallLeftNum, left);
    EXPECT_EQ(Panels(), std::vector<std::string>{"Game"});
}

TEST_F(SmashEggPanelTest, OverARoundTheSmashOpensNoShopAndClosesOnlyTheEgg) {
    testsupport::StartRoundAsThePowerupsScreenDoes({});
    ASSERT_TRUE(RunUntil(
        [] {
            return bingo::GameManager::Instance().HatchBallLeftNum <
                   bingo::GameManager::HatchBallDefaultNum;
        },
        20));
    Tap("GamePanel(Clone)/Egg");
    runner->Wait(0.8);
    Tap("Top/OpenBtn");
    runner->Wait(0.3);
    ASSERT_TRUE(Panel()->Smashed());
    // The top bar's add buttons open no shop above a dialog that closes itself.
    std::string whyNot;
    runner->Tap("SmashEggPanel(Clone)/TopBarHolder/TopBar(Clone)/Content/Chips/Add", &whyNot);
    runner->Step();
    EXPECT_EQ(Panels(), (std::vector<std::string>{"Game", "SmashEgg"}));

    // A screen that comes above the egg all the same stays until it is closed; then the egg
    // closes itself and the round goes on.
    Push(bingo::UIPanelType::ChipsShop);
    runner->Wait(6);
    ASSERT_EQ(Panels(), (std::vector<std::string>{"Game", "SmashEgg", "ChipsShop"}));
    const int32_t left = bingo::GameManager::Instance().HatchBallLeftNum;
    bingo::UIManager::Instance().PopPanel();
    ASSERT_TRUE(RunUntil([&] { return Panels() == std::vector<std::string>{"Game"}; }, 2));
    EXPECT_TRUE(RunUntil([&] { return bingo::GameManager::Instance().HatchBallLeftNum < left; }, 5))
        << "the round goes on";
}

}  // namespace
}  // namespace goalstest
