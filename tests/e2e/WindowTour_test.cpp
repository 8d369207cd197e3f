// The real window on a virtual X display, played with the mouse as a player would: the welcome
// gate, the lobby and its strip, a locked stage, the bet screen at two card counts, the powerups
// screen with a bought bag, and back. Each screen is kept as a PNG under the build folder
// (e2e-screens/) for a person to look at.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "e2e/ProgramRun.h"
#include "e2e/XwdPicture.h"

namespace {

namespace fs = std::filesystem;

// One thing the player does, then how long the screen takes to settle, then a screenshot
// named `shot` (none when empty).
struct Step {
    const char* does;  // xdotool's arguments; empty: only wait
    double settle;
    const char* shot;
};

// Screen points in pixels of the 1334 x 750 window, y from the top.
const std::vector<Step> kTour = {
    {"", 3.5, "gate"},
    {"mousemove 667 535 click 1", 8, "lobby"},
    // A drag to the left centres the next stage, which is locked.
    {"mousemove 900 380 mousedown 1 mousemove 800 382 mousemove 650 386 mousemove 514 390 "
     "mouseup 1",
     1.2, "lobby-locked-stage"},
    {"mousemove 667 370 click 1", 1.2, "lobby-locked-shake"},
    // The wheel turned up brings stage 1 back; a tap opens its bet screen.
    {"mousemove 667 380 click 4", 1.2, ""},
    {"mousemove 667 370 click 1", 1.5, "bet-two-cards"},
    {"mousemove 273 446 click 1", 1.0, "bet-one-card"},
    {"mousemove 667 683 click 1", 1.5, "powerups-help"},
    {"mousemove 667 525 click 1", 1.2, ""},
    {"mousemove 227 545 click 1", 2.5, "powerups-bag"},
    // Back with a bag bought asks first; leaving goes back to the bet screen, then the lobby.
    {"mousemove 1288 46 click 1", 1.2, "powerups-leave"},
    {"mousemove 797 525 click 1", 1.2, ""},
    {"mousemove 1288 46 click 1", 1.2, "lobby-again"},
};

bool Installed(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class WindowTourTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* tool : {"xvfb-run", "xdotool", "xwd"}) {
            if (!Installed(tool)) {
                GTEST_SKIP() << tool << " is not installed";
            }
        }
        dir_ = fs::temp_directory_path() / ("bingo-window-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        shots_ = fs::path(BINGO_BINARY_DIR) / "e2e-screens";
        fs::create_directories(shots_);
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    // Plays the steps on the window and returns the program's exit status.
    int Play(const std::vector<Step>& steps) {
        std::ostringstream script;
        script << "set -u\n"
               << Quote(e2etest::ProgramPath().string()) << " --data-dir "
               << Quote((dir_ / "data").string()) << " 2>" << Quote((dir_ / "err.txt").string())
               << " &\ngame=$!\n"
               << "xdotool search --sync --name " << Quote(settings::kProductName)
               << " >/dev/null\n";
        for (const Step& step : steps) {
            if (*step.does) script << "xdotool " << step.does << "\n";
            script << "sleep " << step.settle << "\n";
            if (*step.shot) {
                script << "xwd -root -silent >"
                       << Quote((dir_ / (std::string(step.shot) + ".xwd")).string()) << "\n";
            }
        }
        // The desktop's quit request: the game ends in order and saves.
        script << "kill -TERM $game\nwait $game\n";
        std::ofstream(dir_ / "tour.sh") << script.str();
        const std::string command =
            "env -u SDL_VIDEODRIVER -u BINGO_DATA_DIR ASAN_OPTIONS=detect_leaks=0 "
            "timeout 120 xvfb-run -a -s '-screen 0 1334x750x24' bash " +
            Quote((dir_ / "tour.sh").string());
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string Errors() const {
        std::ifstream in(dir_ / "err.txt");
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    fs::path dir_;
    fs::path shots_;
};

TEST_F(WindowTourTest, APlayerTakesTheMouseFromTheGateThroughTheLobbyToThePowerupsAndBack) {
    ASSERT_EQ(Play(kTour), 0) << Errors();

    // Every screen was shown, and each step changed what the window showed.
    std::vector<rt::Picture> pictures;
    for (const Step& step : kTour) {
        if (!*step.shot) continue;
        SCOPED_TRACE(step.shot);
        auto picture = e2etest::ReadXwd(dir_ / (std::string(step.shot) + ".xwd"));
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->width, 1334);
        EXPECT_EQ(picture->height, 750);
        EXPECT_TRUE(
            rt::WritePicture(*picture, shots_ / ("window-" + std::string(step.shot) + ".png")));
        if (!pictures.empty()) {
            EXPECT_NE(picture->rgba, pictures.back().rgba);
        }
        pictures.push_back(std::move(*picture));
    }

    // What the clicks chose was kept: one card on stage 1, the powerups' help seen once.
    std::ifstream in(dir_ / "data" / "Preferences.json");
    const auto prefs = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(prefs.is_object() && prefs.contains("values")) << Errors();
    const auto number = [&prefs](const char* key) {
        return prefs["values"].value(key, nlohmann::json::object()).value("int", 0);
    };
    EXPECT_EQ(number("isAcceptPrivateKey"), 1);
    EXPECT_EQ(number("Option_CustomaryCardNum"), 1);
    EXPECT_EQ(number("Option_OpenPoweroutsUIYet"), 1);
}

}  // namespace
