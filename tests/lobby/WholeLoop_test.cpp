// The whole loop as a new player plays it, found through the dump as a program would: the
// gate, stage 1, the bet screen, the powerups screen, a round played by tapping the called
// numbers, the summary, a second round on continue, back to the lobby, quitting, and a second
// start that finds the wallet, the level and the choices of the first.
#include "lobby/LobbyFixture.h"
#include "record/RecordManager.h"
#include "round/BetPanel.h"
#include "shell/ComingScreens.h"

namespace {

using lobbytest::LobbyTest;
using Names = std::vector<std::string>;

using WholeLoopTest = LobbyTest;

TEST_F(WholeLoopTest, ANewPlayerPlaysTwoRoundsQuitsAndFindsEverythingAgain) {
    Launch();
    if (!bingo::IsPanelReady(bingo::UIPanelType::Game)) {
        GTEST_SKIP() << "the round screen is not in the game yet";
    }
    // The gate, once.
    ASSERT_TRUE(RunUntil([&] { return CanTap("Content/Accept"); }, 5));
    runner->Wait(1.5);  // the gate's card flies in first
    TapPath("Content/Accept");
    ASSERT_TRUE(RunUntil([&] { return Panels() == Names{"Lobby"}; }, 10));
    bingo::RecordManager::Instance().SetHatchIntervalTime(1);

    // Stage 1, one card at the lowest bet.
    runner->Step();
    TapPath("Stage_1");
    ASSERT_EQ(Top(), "Bet");
    TapPath("Panel/BetMinus");
    TapPath("Panel/CardMinus");
    EXPECT_EQ(State()["choice"]["betPerCard"], 1);
    EXPECT_EQ(State()["choice"]["cards"], 1);
    const uint64_t chipsBefore = bingo::RecordManager::Instance().GetCashAsset().Chips();
    FromBetIntoTheRound(true);
    EXPECT_EQ(bingo::RecordManager::Instance().GetCashAsset().Chips(), chipsBefore - 1);
    EXPECT_EQ(State()["powerups"].size(), 3u) << "the bag went into the round";
    ASSERT_TRUE(PlayRoundToTheSummary(240));

    // Continue: the bet screen of the same stage, with the choice of the first round.
    runner->Wait(0.5);
    TapPath("Buttons/Continue");
    ASSERT_TRUE(RunUntil([&] { return Top() == "Bet"; }, 3));
    EXPECT_EQ(State()["choice"]["betPerCard"], 1);
    EXPECT_EQ(State()["choice"]["cards"], 1);
    FromBetIntoTheRound(false);
    EXPECT_TRUE(State()["powerups"].empty());
    ASSERT_TRUE(PlayRoundToTheSummary(240));
    runner->Wait(0.5);
    TapPath("Buttons/Lobby");
    ASSERT_TRUE(RunUntil([&] { return Panels() == Names{"Lobby"}; }, 3));

    const nlohmann::json before = State();
    Quit();

    Launch();
    ASSERT_TRUE(RunUntil([&] { return Panels() == Names{"Lobby"}; }, 10));
    EXPECT_FALSE(CanTap("Content/Accept")) << "no gate the second time";
    const nlohmann::json after = State();
    EXPECT_EQ(after["wallet"], before["wallet"]);
    EXPECT_EQ(after["level"], before["level"]);
    runner->Step();
    TapPath("Stage_1");
    EXPECT_EQ(State()["choice"]["betPerCard"], 1);
    EXPECT_EQ(State()["choice"]["cards"], 1);
}

}  // namespace
