// The whole loop as a new player plays it, found through the dump as a program would: the
// gate, stage 1, the bet screen, the powerups screen, a round played by tapping the called
// numbers, the summary, a second round on continue, back to the lobby, quitting, and a second
// start that finds the wallet, the level and the choices of the first.
#include <set>

#include "lobby/LobbyFixture.h"
#include "record/RecordManager.h"
#include "round/BetPanel.h"
#include "shell/ComingScreens.h"

namespace {

using lobbytest::LobbyTest;
using Names = std::vector<std::string>;

class WholeLoopTest : public LobbyTest {
  protected:
    nlohmann::json State() { return runner->Dump(); }
    std::string Top() {
        const auto panels = Panels();
        return panels.empty() ? "" : panels.back();
    }
    // Taps the first tappable object whose path ends with the tail.
    bool TapTappable(const std::string& tail) {
        for (const std::string& path : runner->TappablePaths()) {
            if (path.size() >= tail.size() &&
                path.compare(path.size() - tail.size(), tail.size(), tail) == 0) {
                TapPath(path);
                return true;
            }
        }
        return false;
    }
    static std::string RemedyPath() { return "Canvas/UIRootNormal/GamePanel(Clone)/Remedy"; }
    // Plays the round on the screen: every called number on the shown cards is tapped once it
    // can be, and the remedy's clock once every ball is out. Returns when the summary has
    // shown the round (false when maxSeconds of game time pass first).
    bool PlayRoundToTheSummary(double maxSeconds) {
        int taps = 0;
        const bool done = RunUntil(
            [&] {
                const nlohmann::json state = State();
                if (state.contains("summary") && state["summary"].value("showOver", false) &&
                    Top() == "Summary") {
                    return true;
                }
                if (!state.contains("round")) return false;
                const auto& round = state["round"];
                const std::set<int> drawn = round["drawn"].get<std::set<int>>();
                const auto tappable = state["tappable"].get<std::set<std::string>>();
                for (const auto& card : round["cards"]) {
                    for (const auto& cell : card["cells"]) {
                        const std::string path = cell["path"];
                        if (!cell["daubed"].get<bool>() && drawn.count(cell["number"].get<int>()) &&
                            tappable.count(path)) {
                            TapPath(path);
                            ++taps;
                        }
                    }
                }
                // With every ball called the player taps the remedy's clock to finish.
                if (round["state"] == "CS_STATE_REMEDY" && tappable.count(RemedyPath())) {
                    TapPath(RemedyPath());
                }
                runner->Wait(0.2);
                return false;
            },
            maxSeconds);
        EXPECT_GT(taps, 0) << "the player daubed the called numbers";
        return done;
    }
    // From the bet screen: the powerups screen (its help closed on the first visit), a bag
    // bought when asked, and the round started.
    void FromBetIntoTheRound(bool buyABag) {
        TapPath("Panel/Go");
        ASSERT_EQ(Top(), "Powerups");
        runner->Wait(0.6);
        if (TapTappable("HelpInfo/Content/GotIt")) runner->Wait(0.6);
        if (buyABag) {
            TapPath("PowerupsPanel(Clone)/Normal");
            runner->Wait(1.1);
        }
        TapPath("PowerupsPanel(Clone)/Play");
        ASSERT_EQ(Panels(), Names{"Game"});
    }
};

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
