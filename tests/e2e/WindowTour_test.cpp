// The real window on a virtual X display, played with the mouse as a player would: the welcome
// gate, the lobby and its strip (a drag, a locked stage, the wheel), the bet screen at two card
// counts, the powerups screen with a bought bag, a round daubed by clicking the card's cells,
// the summary, a second round on continue, the interstitial on the way to the lobby, and the
// lobby again; each screen is kept as a PNG under the build folder (e2e-screens/) for a person
// to look at. Where to click is learnt first from the same tour played headless, by the
// objects' own places; the window is then played step by step as it is ready for each (what
// a click must reach is there to be tapped, the game's own time has run on), so a slow machine
// plays the same tour, only slower.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e/WindowRun.h"
#include "e2e/XwdPicture.h"
#include "platform/sandbox/SandboxAdConsentFile.h"
#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/EventSystem.h"
#include "support/DumpedRound.h"
#include "support/StartupFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr float kScreenHeight = 750;
constexpr float kCallSeconds = 1;  // the fastest call speed, so that a round is short

// One thing the player does, how long the screen then takes to settle, and the screenshot
// taken after it (none when empty).
struct Step {
    enum class Kind { Wait, Tap, Drag, WheelUp, DaubTheRound, FinishTheRound };
    Kind kind;
    std::string path;       // Tap: the tail of the object's path
    rt::Vec2 from{}, to{};  // Drag, WheelUp: screen pixels, y from the top
    double settle = 0;
    std::string shot;
};

std::vector<Step> Tour() {
    using K = Step::Kind;
    return {
        {K::Wait, "", {}, {}, 3.5, "gate"},
        {K::Tap, "Content/Accept", {}, {}, 8, "lobby"},
        // A drag to the left centres the next stage, which is locked and shakes when tapped.
        {K::Drag, "", {900, 380}, {514, 390}, 1.2, "lobby-locked-stage"},
        {K::Tap, "Stage_2", {}, {}, 0.2, "lobby-locked-shake"},
        {K::WheelUp, "", {667, 380}, {}, 1.2, ""},
        {K::Tap, "Stage_1", {}, {}, 1.5, "bet-two-cards"},
        {K::Tap, "Panel/CardMinus", {}, {}, 1.0, "bet-one-card"},
        {K::Tap, "Panel/Go", {}, {}, 1.5, "powerups-help"},
        {K::Tap, "HelpInfo/Content/GotIt", {}, {}, 1.2, ""},
        {K::Tap, "PowerupsPanel(Clone)/Normal", {}, {}, 2.5, "powerups-bag"},
        {K::Tap, "PowerupsPanel(Clone)/Play", {}, {}, 3, "round"},
        {K::DaubTheRound, "", {}, {}, 0, "round-daubed"},
        {K::FinishTheRound, "GamePanel(Clone)/Remedy", {}, {}, 1, "summary"},
        {K::Tap, "Buttons/Continue", {}, {}, 1.5, "bet-again"},
        {K::Tap, "Panel/Go", {}, {}, 1.5, ""},
        {K::Tap, "PowerupsPanel(Clone)/Play", {}, {}, 3, ""},
        {K::DaubTheRound, "", {}, {}, 0, ""},
        {K::FinishTheRound, "GamePanel(Clone)/Remedy", {}, {}, 1, "summary-second"},
        // The way to the lobby shows a test interstitial over it; the player closes it.
        {K::Tap, "Buttons/Lobby", {}, {}, 1.5, "interstitial"},
        {K::Wait, "", {}, {}, 4.5, ""},
        {K::Tap, "SandboxAd/Close", {}, {}, 1, "lobby-again"},
    };
}

std::string Point(rt::Vec2 pixel) {
    return std::to_string(static_cast<int>(pixel.x)) + " " +
           std::to_string(static_cast<int>(pixel.y));
}

// What the window does for one step, learnt headless: where the mouse goes, what a click must
// reach before it is made, what the stack must show after it, how long the game's own time
// then runs on, and the screenshot after that.
struct WindowStep {
    Step::Kind kind;
    std::string target;               // Tap, FinishTheRound: the tail of the path clicked
    std::vector<rt::Vec2> points;     // Tap, WheelUp: one; Drag: the finger's way
    std::vector<std::string> panels;  // when not empty: the stack the step leads to
    double settle = 0;
    std::string shot;
};

class WindowTourTest : public testsupport::StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        if (!e2etest::WindowToolsInstalled()) {
            GTEST_SKIP() << "xvfb-run, xdotool or xwd is not installed";
        }
        shots_ = fs::path(BINGO_BINARY_DIR) / "e2e-screens";
        fs::create_directories(shots_);
        // Only this run's screens are left to look at.
        for (const auto& entry : fs::directory_iterator(shots_)) {
            if (entry.path().filename().string().rfind("window-", 0) == 0) fs::remove(entry.path());
        }
    }

    // Where the object at the path's tail is on the screen now.
    rt::Vec2 PixelOf(const std::string& tail) {
        const auto found = rt::Engine::Current()->GetScene().FindByPathTail(tail);
        EXPECT_EQ(found.size(), 1u) << tail;
        if (found.empty()) return {};
        const rt::Vec2 canvas = runner->GetEngine().Events().CanvasCenterOf(*found.front());
        return {canvas.x, kScreenHeight - canvas.y};
    }

    // Plays the tour headless and gives the window's version of each step.
    std::vector<WindowStep> Rehearse(const std::vector<Step>& tour) {
        FinishTutorialBeforeLaunch();
        Launch();
        std::vector<WindowStep> steps;
        std::string whyNot;
        for (const Step& step : tour) {
            SCOPED_TRACE(step.path + step.shot);
            WindowStep& window = steps.emplace_back(
                WindowStep{step.kind, step.path, {}, {}, step.settle, step.shot});
            switch (step.kind) {
                case Step::Kind::Wait:
                    break;
                case Step::Kind::Tap:
                    window.points = {PixelOf(step.path)};
                    EXPECT_TRUE(runner->Tap(step.path, &whyNot)) << whyNot;
                    break;
                case Step::Kind::Drag:
                    window.points = {step.from};
                    for (float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
                        window.points.push_back(step.from + (step.to - step.from) * share);
                    }
                    EXPECT_TRUE(runner->Swipe(step.from, step.to, &whyNot)) << whyNot;
                    break;
                case Step::Kind::WheelUp:
                    window.points = {step.from};
                    EXPECT_TRUE(runner->Wheel(step.from, 1, &whyNot)) << whyNot;
                    break;
                case Step::Kind::DaubTheRound:
                    DaubTheRound();
                    break;
                case Step::Kind::FinishTheRound:
                    // The remedy's clock ends the round; the summary then shows what it paid.
                    window.points = {PixelOf(step.path)};
                    EXPECT_TRUE(runner->Tap(step.path, &whyNot)) << whyNot;
                    EXPECT_TRUE(RunUntil([&] { return SummaryShown(runner->Dump()); }, 30));
                    break;
            }
            if (step.kind == Step::Kind::Tap && step.path == "Content/Accept") {
                window.panels = {"Lobby"};
                EXPECT_TRUE(RunUntil([&] { return Panels() == window.panels; }, 10));
                bingo::RecordManager::Instance().SetHatchIntervalTime(kCallSeconds);
            }
            runner->Wait(step.settle);
        }
        Quit();
        return steps;
    }

    static bool SummaryShown(const nlohmann::json& state) {
        return state.contains("summary") && state["summary"].value("showOver", false);
    }

    // Taps the called numbers of the cards in view until every ball is out and nothing is left
    // to daub (in the window by the cells' places, learnt here); true then.
    template <class Tap>
    bool DaubWhatIsCalled(const nlohmann::json& state, Tap&& tap) {
        if (!state.contains("round")) return false;
        const std::vector<std::string> cells = testsupport::CellsToDaub(state);
        for (const std::string& path : cells) tap(path);
        // Not after a daub: a daubed extra-balls cell brings the round back from its remedy.
        return cells.empty() && state["round"]["state"] == "CS_STATE_REMEDY";
    }

    void DaubTheRound() {
        EXPECT_TRUE(RunUntil(
            [&] {
                const nlohmann::json state = runner->Dump();
                // The window's round has cards of its own: every cell's place is learnt.
                for (const auto& card : state["round"]["cards"]) {
                    for (const auto& cell : card["cells"]) {
                        const std::string path = cell["path"];
                        if (!cellPixels_.count(path)) cellPixels_[path] = PixelOf(path);
                    }
                }
                const bool done = DaubWhatIsCalled(state, [&](const std::string& path) {
                    std::string whyNot;
                    EXPECT_TRUE(runner->Tap(path, &whyNot)) << whyNot;
                });
                if (!done) runner->Wait(0.2);
                return done;
            },
            120));
    }

    // Plays the steps on the game's window in a virtual display, each when the window is
    // ready for it; the game's exit status.
    int PlayInTheWindow(const std::vector<WindowStep>& steps, const fs::path& data) {
        fs::create_directories(data);
        // A player who chose the fastest call speed, went through the tutorial and answered the
        // ad network's consent form earlier, and has not passed the gate.
        std::ofstream(data / "Preferences.json")
            << R"({"format":"bingo-prefs","version":1,"values":{"Option_HatchIntervalTime":)"
            << R"({"float":)" << kCallSeconds
            << R"(},"GuideProgress":{"text":"GuideStep2,0,True"}}})";
        std::ofstream(data / bingo::SandboxAdConsentFile::kFileName)
            << bingo::SandboxAdConsentFile::Serialize(true);
        e2etest::WindowRun window(data, dataDir / "err.txt");
        if (!window.Started()) {
            ADD_FAILURE() << "the window did not come up";
            return -1;
        }
        const auto click = [&](rt::Vec2 at) {
            EXPECT_TRUE(window.Mouse("mousemove " + Point(at) + " click 1"));
        };
        const auto reachable = [&](const std::string& tail) {
            return window.WaitFor(
                [&](const nlohmann::json& s) { return e2etest::WindowRun::Tappable(s, tail); });
        };
        for (const WindowStep& step : steps) {
            SCOPED_TRACE(step.target + step.shot);
            switch (step.kind) {
                case Step::Kind::Wait:
                    break;
                case Step::Kind::Tap:
                    EXPECT_TRUE(reachable(step.target));
                    click(step.points.front());
                    break;
                case Step::Kind::Drag: {
                    std::string way = "mousemove " + Point(step.points.front()) + " mousedown 1";
                    for (size_t i = 1; i < step.points.size(); ++i) {
                        way += " mousemove " + Point(step.points[i]);
                    }
                    EXPECT_TRUE(window.Mouse(way + " mouseup 1"));
                    break;
                }
                case Step::Kind::WheelUp:
                    EXPECT_TRUE(
                        window.Mouse("mousemove " + Point(step.points.front()) + " click 4"));
                    break;
                case Step::Kind::DaubTheRound:
                    EXPECT_TRUE(window.WaitFor([&](const nlohmann::json& s) {
                        return DaubWhatIsCalled(s, [&](const std::string& path) {
                            const auto at = cellPixels_.find(path);
                            if (at != cellPixels_.end()) click(at->second);
                        });
                    })) << "the round was not daubed to its end";
                    break;
                case Step::Kind::FinishTheRound:
                    EXPECT_TRUE(reachable(step.target));
                    click(step.points.front());
                    EXPECT_TRUE(window.WaitFor(SummaryShown)) << "no summary";
                    break;
            }
            if (!step.panels.empty()) {
                EXPECT_TRUE(window.WaitFor([&](const nlohmann::json& s) {
                    return s.value("panels", std::vector<std::string>{}) == step.panels;
                }));
            }
            EXPECT_TRUE(window.WaitGameTime(window.Dump(), step.settle));
            if (!step.shot.empty()) {
                EXPECT_TRUE(window.Shot(dataDir / (step.shot + ".xwd")));
            }
            if (HasFailure()) break;
        }
        // The desktop's quit request: the game ends in order and saves.
        return window.Quit();
    }
    std::string Errors() const {
        std::ifstream in(dataDir / "err.txt");
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    fs::path shots_;
    // Where each cell the rehearsal daubed lies on the screen.
    std::map<std::string, rt::Vec2> cellPixels_;
};

TEST_F(WindowTourTest, APlayerTakesTheMouseFromTheGateThroughTwoRoundsBackToTheLobby) {
    const std::vector<Step> tour = Tour();
    const std::vector<WindowStep> steps = Rehearse(tour);
    ASSERT_FALSE(HasFailure()) << "the tour does not play headless";
    const fs::path window = dataDir / "window";
    ASSERT_EQ(PlayInTheWindow(steps, window), 0) << Errors();

    // Every screen was shown, and each step changed what the window showed.
    std::vector<rt::Picture> pictures;
    for (const Step& step : tour) {
        if (step.shot.empty()) continue;
        SCOPED_TRACE(step.shot);
        auto picture = e2etest::ReadXwd(dataDir / (step.shot + ".xwd"));
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->width, 1334);
        EXPECT_EQ(picture->height, 750);
        EXPECT_TRUE(rt::WritePicture(*picture, shots_ / ("window-" + step.shot + ".png")));
        if (!pictures.empty()) {
            EXPECT_NE(picture->rgba, pictures.back().rgba);
        }
        pictures.push_back(std::move(*picture));
    }

    // What the clicks did was kept: two rounds finished, each counted on the level ladder,
    // the choice of one card remembered; the next start passes no gate.
    dataDir = window;
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Panels() == std::vector<std::string>{"Lobby"}; }, 8));
    const bingo::RecordManager& record = bingo::RecordManager::Instance();
    EXPECT_EQ(record.GetCashAsset().Today_PlayRoundsOfBingo(), 2) << Errors();
    EXPECT_EQ(record.UpgradeProcess(), 2);
    EXPECT_EQ(record.CustomaryCardNum(), 1);
    EXPECT_TRUE(record.OpenPoweroutsUIYet());
}

}  // namespace
