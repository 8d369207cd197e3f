#include "e2e/WindowRun.h"

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <thread>

namespace e2etest {
namespace {

using namespace std::chrono_literals;

// How often a wait looks at the game again.
constexpr auto kLookEvery = 50ms;

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

bool WindowToolsInstalled() {
    for (const char* tool : {"xvfb-run", "xdotool", "xwd"}) {
        if (std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) != 0) {
            return false;
        }
    }
    return true;
}

WindowRun::WindowRun(const std::filesystem::path& data, const std::filesystem::path& errFile)
    // The shell tells its display, its process (which becomes the game's) and the display's
    // key.
    // The display's drivers (D-Bus, GL) keep a few allocations until the process ends, which
    // a leak-checking build would report as the game's; headless runs check the game's own.
    : game_({"--data-dir", data.string(), "--dump-on-request"}, errFile,
            {"env", "-u", "SDL_VIDEODRIVER", "-u", "BINGO_DATA_DIR", "ASAN_OPTIONS=detect_leaks=0",
             "xvfb-run", "-a", "-s", "-screen 0 1334x750x24", "sh", "-c",
             "echo \"$DISPLAY $$ ${XAUTHORITY:-}\"; exec \"$@\"", "sh"}) {
    std::string line;
    if (!game_.ReadLine(line, kPatience)) return;
    std::istringstream words(line);
    std::string authority;
    words >> display_ >> pid_ >> authority;
    // What the X tools need to reach the display: its name and xvfb-run's key to it.
    xEnvironment_ = "DISPLAY=" + Quote(display_) +
                    (authority.empty() ? "" : " XAUTHORITY=" + Quote(authority)) + " ";
    started_ = !display_.empty() && pid_ > 0 && !Dump().empty();
}

WindowRun::~WindowRun() {
    // The game first: the display's run then ends by itself and takes its server down.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        game_.Wait();
    }
}

nlohmann::json WindowRun::Dump() {
    game_.Send("dump\n");
    std::string line;
    if (!game_.ReadLine(line, kPatience)) return {};
    return nlohmann::json::parse(line, nullptr, false);
}

bool WindowRun::WaitFor(const std::function<bool(const nlohmann::json&)>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        const nlohmann::json state = Dump();
        if (state.empty()) return false;
        if (condition(state)) return true;
        std::this_thread::sleep_for(kLookEvery);
    }
    return false;
}

bool WindowRun::WaitGameTime(const nlohmann::json& since, double seconds) {
    const double until = since.value("time", 0.0) + seconds;
    return WaitFor([until](const nlohmann::json& s) { return s.value("time", 0.0) >= until; });
}

bool WindowRun::Mouse(const std::string& xdotoolArguments) {
    return std::system((xEnvironment_ + "xdotool " + xdotoolArguments).c_str()) == 0;
}

bool WindowRun::Shot(const std::filesystem::path& xwdFile) {
    return std::system((xEnvironment_ + "xwd -root -silent >" + Quote(xwdFile.string())).c_str()) ==
           0;
}

int WindowRun::Quit() {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGTERM);
    pid_ = -1;
    // The game's end ends the display's run, and xvfb-run passes its status on.
    const int status = game_.Wait();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool WindowRun::Tappable(const nlohmann::json& state, const std::string& tail) {
    if (!state.contains("tappable")) return false;
    for (const std::string path : state["tappable"]) {
        if (path.size() >= tail.size() &&
            path.compare(path.size() - tail.size(), tail.size(), tail) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace e2etest
