// The real window on a virtual X display, played with the mouse as a player would: the welcome
// gate, the lobby and its strip (a drag, a locked stage, the wheel), the bet screen at two card
// counts, the powerups screen with a bought bag, a round daubed by clicking the card's cells,
// the summary, a second round on continue, the interstitial on the way to the lobby, and the
// lobby again; each screen is kept as a PNG under the build folder (e2e-screens/) for a person
// to look at. Where to click is learnt first from the same tour played headless, by the
// objects' own places.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "e2e/ProgramRun.h"
#include "e2e/XwdPicture.h"
#include "platform/sandbox/SandboxAdConsentFile.h"
#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/EventSystem.h"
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

bool Installed(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Point(rt::Vec2 pixel) {
    return std::to_string(static_cast<int>(pixel.x)) + " " +
           std::to_string(static_cast<int>(pixel.y));
}

class WindowTourTest : public testsupport::StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        for (const char* tool : {"xvfb-run", "xdotool", "xwd"}) {
            if (!Installed(tool)) {
                GTEST_SKIP() << tool << " is not installed";
            }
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

    // Plays the tour headless and writes the window's version of each step as shell lines.
    std::string Rehearse(const std::vector<Step>& tour) {
        FinishTutorialBeforeLaunch();
        Launch();
        std::ostringstream lines;
        std::string whyNot;
        for (const Step& step : tour) {
            SCOPED_TRACE(step.path + step.shot);
            switch (step.kind) {
                case Step::Kind::Wait:
                    break;
                case Step::Kind::Tap: {
                    lines << "xdotool mousemove " << Point(PixelOf(step.path)) << " click 1\n";
                    EXPECT_TRUE(runner->Tap(step.path, &whyNot)) << whyNot;
                    break;
                }
                case Step::Kind::Drag: {
                    lines << "xdotool mousemove " << Point(step.from) << " mousedown 1";
                    for (float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
                        lines << " mousemove " << Point(step.from + (step.to - step.from) * share);
                    }
                    lines << " mouseup 1\n";
                    EXPECT_TRUE(runner->Swipe(step.from, step.to, &whyNot)) << whyNot;
                    break;
                }
                case Step::Kind::WheelUp:
                    lines << "xdotool mousemove " << Point(step.from) << " click 4\n";
                    EXPECT_TRUE(runner->Wheel(step.from, 1, &whyNot)) << whyNot;
                    break;
                case Step::Kind::DaubTheRound:
                    lines << DaubTheRound();
                    break;
                case Step::Kind::FinishTheRound:
                    break;
            }
            double settle = step.settle;
            if (step.kind == Step::Kind::FinishTheRound) {
                // The remedy's clock ends the round; the summary then shows what it paid.
                lines << "xdotool mousemove " << Point(PixelOf(step.path)) << " click 1\n";
                EXPECT_TRUE(runner->Tap(step.path, &whyNot)) << whyNot;
                const double tapped = GameTime();
                EXPECT_TRUE(RunUntil(
                    [&] {
                        const nlohmann::json state = runner->Dump();
                        return state.contains("summary") &&
                               state["summary"].value("showOver", false);
                    },
                    30));
                settle += (GameTime() - tapped) * 1.25;
            }
            if (step.kind == Step::Kind::Tap && step.path == "Content/Accept") {
                EXPECT_TRUE(
                    RunUntil([&] { return Panels() == std::vector<std::string>{"Lobby"}; }, 10));
                bingo::RecordManager::Instance().SetHatchIntervalTime(kCallSeconds);
            }
            runner->Wait(step.settle);
            lines << "sleep " << settle << "\n";
            if (!step.shot.empty()) {
                lines << "xwd -root -silent >" << Quote((dataDir / (step.shot + ".xwd")).string())
                      << "\n";
            }
        }
        Quit();
        return lines.str();
    }

    // Headless: taps each called number as it comes until every ball is out. For the window:
    // a sweep over every cell of the cards in view, again and again for as long as that took
    // here and a margin for a slower window (a number not called yet costs nothing when tapped).
    std::string DaubTheRound() {
        const double started = GameTime();
        std::vector<rt::Vec2> cells;
        EXPECT_TRUE(RunUntil(
            [&] {
                const nlohmann::json state = runner->Dump();
                if (!state.contains("round")) return false;
                const auto& round = state["round"];
                if (round["state"] == "CS_STATE_REMEDY") return true;
                const auto drawn = round["drawn"].get<std::set<int>>();
                const auto tappable = state["tappable"].get<std::set<std::string>>();
                for (const auto& card : round["cards"]) {
                    for (const auto& cell : card["cells"]) {
                        const std::string path = cell["path"];
                        if (!tappable.count(path)) continue;
                        if (cells.size() < 25 * round["cards"].size()) {
                            const rt::Vec2 at = PixelOf(path);
                            bool known = false;
                            for (rt::Vec2 c : cells) known |= c.x == at.x && c.y == at.y;
                            if (!known) cells.push_back(at);
                        }
                        std::string whyNot;
                        if (!cell["daubed"].get<bool>() && drawn.count(cell["number"].get<int>())) {
                            EXPECT_TRUE(runner->Tap(path, &whyNot)) << whyNot;
                        }
                    }
                }
                runner->Wait(0.2);
                return false;
            },
            120));
        const int seconds = static_cast<int>((GameTime() - started) * 1.25) + 3;
        std::ostringstream sweep;
        sweep << "end=$((SECONDS+" << seconds << "))\nwhile [ $SECONDS -lt $end ]; do\n  xdotool";
        for (rt::Vec2 cell : cells) sweep << " mousemove " << Point(cell) << " click 1";
        sweep << "\n  sleep 0.3\ndone\n";
        return sweep.str();
    }

    // Plays the lines on the game's window in a virtual display; the exit status.
    int PlayInTheWindow(const std::string& lines, const fs::path& data) {
        fs::create_directories(data);
        // A player who chose the fastest call speed, went through the tutorial and answered the
        // ad network's consent form earlier, and has not passed the gate.
        std::ofstream(data / "Preferences.json")
            << R"({"format":"bingo-prefs","version":1,"values":{"Option_HatchIntervalTime":)"
            << R"({"float":)" << kCallSeconds
            << R"(},"GuideProgress":{"text":"GuideStep2,0,True"}}})";
        std::ofstream(data / bingo::SandboxAdConsentFile::kFileName)
            << bingo::SandboxAdConsentFile::Serialize(true);
        std::ostringstream script;
        script << "set -u\n"
               << Quote(e2etest::ProgramPath().string()) << " --data-dir " << Quote(data.string())
               << " 2>" << Quote((dataDir / "err.txt").string()) << " &\ngame=$!\n"
               << "xdotool search --sync --name " << Quote(settings::kProductName)
               << " >/dev/null\n"
               << lines
               // The desktop's quit request: the game ends in order and saves.
               << "kill -TERM $game\nwait $game\n";
        std::ofstream(dataDir / "tour.sh") << script.str();
        const std::string command =
            "env -u SDL_VIDEODRIVER -u BINGO_DATA_DIR ASAN_OPTIONS=detect_leaks=0 "
            "timeout 300 xvfb-run -a -s '-screen 0 1334x750x24' bash " +
            Quote((dataDir / "tour.sh").string());
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string Errors() const {
        std::ifstream in(dataDir / "err.txt");
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    fs::path shots_;
};

TEST_F(WindowTourTest, APlayerTakesTheMouseFromTheGateThroughTwoRoundsBackToTheLobby) {
    const std::vector<Step> tour = Tour();
    const std::string lines = Rehearse(tour);
    ASSERT_FALSE(HasFailure()) << "the tour does not play headless";
    const fs::path window = dataDir / "window";
    ASSERT_EQ(PlayInTheWindow(lines, window), 0) << Errors();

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
