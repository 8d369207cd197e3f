// The game's own tutorial in the real game, headless, for a new player: it begins on the first
// entry to the lobby and walks through the stage card, the bet screen, the powerups screen
// (after its help card) into the round, where the round's steps follow; it is taken up again
// from the start of its current file after a restart, and never again once finished. The
// screenshots go to build/.../profile-screens/ to be looked at.
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/UIElementList.h"
#include "shell/guide/GuideManager.h"
#include "support/StartupFixture.h"

namespace guidetest {
namespace {

using Names = std::vector<std::string>;

const std::filesystem::path kShots = std::filesystem::path(BINGO_BINARY_DIR) / "profile-screens";

class TutorialGameTest : public testsupport::StartupTest {
  protected:
    void LaunchNewPlayerToLobby() {
        AcceptTermsBeforeLaunch();
        Launch();
        ASSERT_TRUE(RunUntil([this] { return Panels() == Names{"Lobby"}; }, 8.0));
    }
    bingo::GuideManager& Guide() { return *bingo::GuideManager::Instance(); }
    // Steps until the tutorial points at the element of that name.
    void WaitForStep(const std::string& name, double seconds = 4.0) {
        ASSERT_TRUE(
            RunUntil([&] { return Guide().Highlighted() && Guide().Highlighted()->Name() == name; },
                     seconds))
            << "no step on " << name << "; on "
            << (Guide().Highlighted() ? Guide().Highlighted()->Path() : "nothing");
        runner->Wait(0.3);  // the highlight settles
    }
    void Tap(const std::string& path) {
        std::string whyNot;
        ASSERT_TRUE(runner->Tap(path, &whyNot)) << whyNot;
    }
    size_t Drawn() { return runner->Dump()["round"]["drawn"].size(); }
    static rt::Rect Bounds(const std::string& tail) {
        const auto found = rt::Engine::Current()->GetScene().FindByPathTail(tail);
        if (found.size() != 1) return {};
        const rt::RectTransform& t = found.front()->Transform();
        return rt::CanvasBounds(t.WorldMatrix(), t.LocalRect());
    }
    // The step's words lie on the screen and clear of the round's cards they talk about.
    void ExpectWordsClearOfTheCards() {
        const rt::Rect words = Bounds("GuideMaskPanel/Pointer/Bubble");
        EXPECT_GT(words.width, 0);
        EXPECT_GE(words.x, 0);
        EXPECT_GE(words.y, 0);
        EXPECT_LE(words.x + words.width, 1334);
        EXPECT_LE(words.y + words.height, 750);
        for (const char* card : {"CardPages/Page0/Card0", "CardPages/Page0/Card1"}) {
            const rt::Rect c = Bounds(card);
            ASSERT_GT(c.width, 0) << card;
            // Edges may touch; one unit allows for rounding.
            const bool apart = words.x + words.width <= c.x + 1 || c.x + c.width <= words.x + 1 ||
                               words.y + words.height <= c.y + 1 || c.y + c.height <= words.y + 1;
            EXPECT_TRUE(apart) << card << " lies under the words";
        }
    }
    void Shoot(const std::string& name) {
        std::string whyNot;
        ASSERT_TRUE(runner->Screenshot(kShots / name, &whyNot)) << whyNot;
    }
};

TEST_F(TutorialGameTest, ANewPlayerIsWalkedFromTheLobbyIntoTheRound) {
    LaunchNewPlayerToLobby();
    WaitForStep("Stage_1");
    Shoot("tutorial_lobby_step.png");
    const nlohmann::json tutorial = runner->Dump()["tutorial"];
    EXPECT_EQ(tutorial["file"], "GuideStep1");
    EXPECT_EQ(tutorial["highlighted"],
              "Canvas/UIRootNormal/LobbyPanel(Clone)/Strip/Content/Cell_1/Stage_1");
    // Everything else of the lobby waits: the top bar's head is under the mask.
    Tap("TopBar(Clone)/Content/Head");
    runner->Wait(0.2);
    EXPECT_EQ(Panels(), Names{"Lobby"});

    Tap("Cell_1/Stage_1");
    WaitForStep("Go");
    EXPECT_EQ(Panels(), (Names{"Lobby", "Bet"}));
    Shoot("tutorial_bet_step.png");
    Tap("BetPanel(Clone)/Panel/Go");

    // The powerups screen opens with its help card: the tutorial waits, without its mask,
    // until the card has been read.
    ASSERT_TRUE(RunUntil([this] { return Panels() == Names{"Lobby", "Bet", "Powerups"}; }, 3.0));
    runner->Wait(1.0);
    EXPECT_EQ(Guide().Highlighted(), nullptr);
    Tap("HelpInfo/Content/GotIt");
    WaitForStep("Play");
    Shoot("tutorial_powerups_step.png");
    Tap("PowerupsPanel(Clone)/Play");

    // The round: the first file is done and the round's own steps follow. While a step is
    // up the round waits: no ball comes, so none goes by undaubed while the player reads.
    WaitForStep("Tray", 8.0);
    EXPECT_EQ(Panels(), Names{"Game"});
    EXPECT_EQ(Guide().NowCsvFile(), "GuideStep2");
    Shoot("tutorial_round_tray_step.png");
    ExpectWordsClearOfTheCards();
    const size_t drawnAtTheSteps = Drawn();
    runner->Wait(10);
    EXPECT_EQ(Drawn(), drawnAtTheSteps);
    Tap("GamePanel(Clone)/Tray");
    WaitForStep("BallsLeft");
    Shoot("tutorial_round_balls_left_step.png");
    ExpectWordsClearOfTheCards();
    runner->Wait(10);
    EXPECT_EQ(Drawn(), drawnAtTheSteps);
    Tap("GamePanel(Clone)/BallsLeft");
    runner->Wait(0.2);
    EXPECT_TRUE(Guide().IsFinish());
    EXPECT_EQ(rt::Prefs().GetString(bingo::GuideManager::kProgressKey), "GuideStep2,0,True");
    EXPECT_LE(Drawn(), 2u) << "the round has hardly begun when the tutorial ends";
    ASSERT_TRUE(RunUntil([&] { return Drawn() > drawnAtTheSteps; }, 5.0)) << "and then goes on";

    // Finished is for good.
    Quit();
    Launch();
    ASSERT_TRUE(RunUntil([this] { return Panels() == Names{"Lobby"}; }, 8.0));
    runner->Wait(1.0);
    EXPECT_EQ(Guide().Highlighted(), nullptr);
    EXPECT_TRUE(Guide().IsFinish());
}

TEST_F(TutorialGameTest, ARestartHalfWayTakesTheCurrentFileUpFromItsStart) {
    LaunchNewPlayerToLobby();
    WaitForStep("Stage_1");
    Tap("Cell_1/Stage_1");
    WaitForStep("Go");
    // The phone ends the game on the bet screen.
    Quit();
    Launch();
    ASSERT_TRUE(RunUntil([this] { return Panels() == Names{"Lobby"}; }, 8.0));
    WaitForStep("Stage_1");
    EXPECT_EQ(Guide().NowCsvFile(), "GuideStep1");
}

}  // namespace
}  // namespace guidetest
