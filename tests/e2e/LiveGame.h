// The real program on a data folder, driven live through its standard input as a client would
// drive it: the dump names what can be tapped, the client taps and lets game time pass, and it
// can kill the program at a chosen moment, as a phone ends an application.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/ProgramRun.h"
#include "record/CashAsset.h"

namespace e2etest {

class LiveGame {
  public:
    // Standard error goes to "<data>-stderr.txt" beside the folder.
    explicit LiveGame(const std::filesystem::path& data);

    nlohmann::json Dump();
    void Do(const std::string& command);
    // The first tappable path ending with the tail, or "".
    static std::string Tappable(const nlohmann::json& state, const std::string& tail);
    static std::string Top(const nlohmann::json& state);
    // Waits in steps of game time until the state satisfies the condition; its last dump.
    nlohmann::json WaitFor(const std::function<bool(const nlohmann::json&)>& condition,
                           double maxSeconds, double step = 0.5);
    // A new player through the welcome gate into the lobby; the lobby's dump.
    nlohmann::json PassTheGate();
    // Waits for the lobby; its dump (the last dump when it never came).
    nlohmann::json ToLobby(double maxSeconds = 14);
    // A player who has done the tutorial, from the lobby into a one-card round on stage 1 at
    // the lowest bet; false when the way there is not found.
    bool StartARound();
    // Kills the program while it waits for its next line.
    void Kill();

  private:
    ProgramRun game_;
};

// Makes the folder that of a player who accepted the terms and went through the tutorial in an
// earlier run, with no save file yet (a new player's wallet).
void ReturningPlayer(const std::filesystem::path& data);

// The wallet the folder's save file holds; nothing when there is no readable file.
std::optional<bingo::CashAsset> SavedWallet(const std::filesystem::path& data);

}  // namespace e2etest
