// The goals, the golden egg and the free bonus as a player meets them, found through the dump
// as a program would: rounds played until a daily goal is reached, its award collected after
// the summary, the golden egg bought through the sandbox store and smashed in the middle of a
// round, and the free bonus collected four hours of driven time after the lobby first showed.
#include "engine/GameManager.h"
#include "lobby/LobbyFixture.h"
#include "platform/sandbox/SandboxScriptedAnswers.h"
#include "record/RecordManager.h"
#include "shell/ComingScreens.h"
#include "shell/UIManager.h"

namespace {

using lobbytest::LobbyTest;

class GoalsLoopTest : public LobbyTest {
  protected:
    bingo::CashAsset& Wallet() { return bingo::RecordManager::Instance().GetCashAsset(); }
    bool FirstDailyGoalPaid() {
        return bingo::RecordManager::Instance().m_todayTaskFullFilArray[0];
    }
    static int BallsLeft() { return bingo::GameManager::Instance().HatchBallLeftNum; }
    static std::string Front() {
        const auto panels = bingo::UIManager::Instance().PanelStackNames();
        return panels.empty() ? "" : panels.back();
    }
};

TEST_F(GoalsLoopTest, ADailyGoalTheGoldenEggAndTheFreeBonusAsAPlayerMeetsThem) {
    LaunchToLobby();
    if (!bingo::IsPanelReady(bingo::UIPanelType::Summary)) {
        GTEST_SKIP() << "the summary is not in the game yet";
    }
    bingo::RecordManager::Instance().SetHatchIntervalTime(1);
    bingo::SandboxScriptedAnswers::Instance().scripted = true;  // the store approves
    // Five rounds were played earlier today: "All good things" wants six.
    Wallet().SetToday_PlayRoundsOfBingo(5);
    const nlohmann::json start = State();
    EXPECT_EQ(start["goals"]["daily"][0]["progress"], 5);
    EXPECT_EQ(start["freeBonus"]["secondsLeft"], 4 * 3600);

    for (int round = 0; !FirstDailyGoalPaid() && round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        TapPath(round == 0 ? "Stage_1" : "Buttons/Continue");
        ASSERT_TRUE(RunUntil([&] { return Front() == "Bet"; }, 3));
        FromBetIntoTheRound(false);
        if (round == 0) {
            // A few balls in, the golden egg: the round waits while it is open.
            ASSERT_TRUE(RunUntil([&] { return Front() == "Game" && BallsLeft() < 26; }, 30));
            const nlohmann::json pot = State()["goldenEgg"];
            const uint64_t coins = Wallet().Coin();
            TapPath("GamePanel(Clone)/Egg");
            ASSERT_TRUE(RunUntil([&] { return CanTap("Top/OpenBtn"); }, 2));
            const int left = BallsLeft();
            TapPath("Top/OpenBtn");
            ASSERT_TRUE(RunUntil([&] { return Front() == "Game"; }, 10))
                << "the smash closes itself";
            EXPECT_EQ(BallsLeft(), left) << "no ball while the egg was open";
            EXPECT_EQ(Wallet().Coin(), coins + pot["coin"].get<uint64_t>());
            EXPECT_EQ(State()["goldenEgg"], (nlohmann::json{{"coin", 2000}, {"chips", 25}}));
            EXPECT_EQ(State()["purchases"]["owed"], nlohmann::json::object());
        }
        ASSERT_TRUE(PlayRoundToTheSummary(240));
    }
    ASSERT_TRUE(FirstDailyGoalPaid()) << "the round that reached the goal paid it";
    EXPECT_EQ(State()["goals"]["daily"][0]["progress"], 6);

    // Its award screen follows the summary's show and waits for the player.
    ASSERT_TRUE(RunUntil([&] { return Front() == "AwardTask"; }, 3));
    runner->Wait(1.5);
    const uint64_t coins = Wallet().Coin();
    TapPath("AwardTaskPanel(Clone)/Content/Collect");
    ASSERT_TRUE(RunUntil([&] { return Front() == "Summary"; }, 2));
    EXPECT_EQ(Wallet().Coin(), coins) << "the goal was paid when reached";
    runner->Wait(0.5);
    TapPath("Buttons/Lobby");
    ASSERT_TRUE(RunUntil([&] { return Front() == "Lobby"; }, 3));

    // Four hours on the device's clock since the lobby first showed: the bonus is due.
    EXPECT_FALSE(CanTap("FreeBonus/CollectBtn"));
    runner->ShiftWallClock(4 * 3600);
    runner->Wait(1.1);
    ASSERT_TRUE(CanTap("FreeBonus/CollectBtn"));
    const uint64_t chips = Wallet().Chips();
    TapPath("FreeBonus/CollectBtn");
    EXPECT_EQ(Wallet().Chips(), chips + 6);
    EXPECT_FALSE(State()["freeBonus"]["available"].get<bool>());
    runner->Wait(2);
    EXPECT_FALSE(CanTap("FreeBonus/CollectBtn"));
}

}  // namespace
