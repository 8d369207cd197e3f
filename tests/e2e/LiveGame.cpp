/*
 * Drives the running program as a client would: script lines go to its standard input, and each
 * dump comes back as one JSON line. Dump and Do are the two primitives; WaitFor alternates them to
 * poll, and the walks through the screens are built on it. The free functions at the end work on
 * the data folder itself, without a running program.
 */
#include "e2e/LiveGame.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

#include "record/IOHelper.h"
#include "runtime/core/PrefStore.h"
#include "shell/guide/GuideManager.h"

namespace e2etest {

LiveGame::LiveGame(const std::filesystem::path& data)
    : game_({"--headless", "--data-dir", data.string(), "--script", "-"},
            data.parent_path() / (data.filename().string() + "-stderr.txt")) {}

nlohmann::json LiveGame::Dump() {
    game_.Send("dump\n");
    std::string line;
    // No answer gives a null state and unreadable text a discarded one. Neither contains a key, so
    // Tappable and Top return empty strings for them instead of throwing.
    if (!game_.ReadLine(line)) return {};
    return nlohmann::json::parse(line, nullptr, false);
}

void LiveGame::Do(const std::string& command) {
    game_.Send(command + "\n");
}

std::string LiveGame::Tappable(const nlohmann::json& state, const std::string& tail) {
    if (!state.contains("tappable")) return {};
    for (const std::string path : state["tappable"]) {
        // The length check comes first because the start position would wrap around for a path
        // shorter than the tail, and compare would throw.
        if (path.size() >= tail.size() &&
            path.compare(path.size() - tail.size(), tail.size(), tail) == 0) {
            return path;
        }
    }
    return {};
}

std::string LiveGame::Top(const nlohmann::json& state) {
    return state.contains("panels") && !state["panels"].empty() ? state["panels"].back() : "";
}

nlohmann::json LiveGame::WaitFor(const std::function<bool(const nlohmann::json&)>& condition,
                                 double maxSeconds, double step) {
    nlohmann::json state = Dump();
    // Counts the game time asked for, not real time. With a limit of 2 and a step of 0.5 there are
    // four waits and five dumps. The last state is returned even if the condition never held, so
    // callers must check it.
    for (double waited = 0; !condition(state) && waited < maxSeconds; waited += step) {
        Do("wait " + std::to_string(step));
        state = Dump();
    }
    return state;
}

nlohmann::json LiveGame::PassTheGate() {
    WaitFor([](const nlohmann::json& s) { return !Tappable(s, "Content/Accept").empty(); }, 10);
    Do("wait 1.5");
    Do("tap Content/Accept");
    return WaitFor([](const nlohmann::json& s) { return Top(s) == "Lobby"; }, 10);
}

nlohmann::json LiveGame::ToLobby(double maxSeconds) {
    // The loading screen takes a few seconds at the least; no need to look before.
    constexpr double kLoading = 4;
    Do("wait " + std::to_string(kLoading));
    return WaitFor([](const nlohmann::json& s) { return Top(s) == "Lobby"; },
                   maxSeconds - kLoading);
}

bool LiveGame::StartARound() {
    nlohmann::json state = ToLobby();
    const std::string stage = Tappable(state, "Stage_1");
    if (stage.empty()) return false;
    Do("tap " + stage);
    state = WaitFor([](const nlohmann::json& s) { return Top(s) == "Bet"; }, 2);
    for (const char* tail : {"Panel/BetMinus", "Panel/CardMinus"}) {
        // A minus button that is no longer tappable means the lowest value is reached; six tries
        // bound the loop.
        for (int i = 0; i < 6 && !Tappable(Dump(), tail).empty(); ++i) {
            Do(std::string("tap ") + tail);
        }
    }
    Do("tap Panel/Go");
    Do("wait 0.6");
    // The help may or may not appear, so its absence is no failure.
    if (const std::string help = Tappable(Dump(), "HelpInfo/Content/GotIt"); !help.empty()) {
        Do("tap " + help);
        Do("wait 0.6");
    }
    const std::string play = Tappable(Dump(), "PowerupsPanel(Clone)/Play");
    if (play.empty()) return false;
    Do("tap " + play);
    return Top(Dump()) == "Game";
}

void LiveGame::Kill() {
    game_.Kill();
    // Waiting before returning means the process is gone when a caller reads the save file. A
    // program that had already exited by itself fails the check below.
    const int status = game_.Wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

void ReturningPlayer(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    rt::PrefStore prefs;
    prefs.Open(data / "Preferences.json");
    prefs.SetInt("isAcceptPrivateKey", 1);
    prefs.SetString(bingo::GuideManager::kProgressKey, "GuideStep2,0,True");
    // A failed save ends only this function; the caller runs on.
    ASSERT_TRUE(prefs.Save());
}

std::optional<bingo::CashAsset> SavedWallet(const std::filesystem::path& data) {
    std::string whyNot;
    auto parsed = bingo::IOHelper::GetData((data / "Record" / "GameData.sav").string(), &whyNot);
    // A file that can be read but holds no wallet counts as no save.
    if (!parsed || !parsed->wallet) return std::nullopt;
    return parsed->wallet;
}

}  // namespace e2etest
