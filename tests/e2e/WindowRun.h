// The real program's window on a virtual X display, driven as a player drives it (the X
// server's mouse, through xdotool) and watched through its own state (--dump-on-request), so
// that a test waits for what the game shows and for the game's own time, never for the wall
// clock: a slow machine only makes it wait longer.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/ProgramRun.h"

namespace e2etest {

class WindowRun {
  public:
    // How long a wait may take on the wall clock before the test gives up: a guard against a
    // game that hangs, far above what a slow machine takes.
    static constexpr std::chrono::seconds kPatience{180};

    // Starts the game's window on data in a virtual display of the game's size.
    WindowRun(const std::filesystem::path& data, const std::filesystem::path& errFile);
    ~WindowRun();

    // The display and the game came up and the game answers.
    bool Started() const { return started_; }
    // The game's state now; empty when it does not answer.
    nlohmann::json Dump();
    // Looks at the state until the condition holds; false after kPatience.
    bool WaitFor(const std::function<bool(const nlohmann::json&)>& condition);
    // Lets the game's own time run on by seconds from the moment it had in `since`.
    bool WaitGameTime(const nlohmann::json& since, double seconds);
    // Runs xdotool on the display with these arguments ("mousemove 10 20 click 1").
    bool Mouse(const std::string& xdotoolArguments);
    // Writes the screen as an X window dump.
    bool Shot(const std::filesystem::path& xwdFile);
    // The desktop's quit request (SIGTERM), then the game's exit status (-1 when it did not
    // exit by itself).
    int Quit();

    // Whether a tap would reach an object whose path ends with tail, in the state.
    static bool Tappable(const nlohmann::json& state, const std::string& tail);

  private:
    ProgramRun game_;
    std::string display_;
    std::string xEnvironment_;
    int pid_ = -1;
    bool started_ = false;
};

// Whether the tools of a window test are installed.
bool WindowToolsInstalled();

}  // namespace e2etest
