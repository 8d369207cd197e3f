// How the desktop sandbox answers when a script drives the run instead of a player at the
// window: how the following purchases end and after how long, and which picture the next
// photo requests pick. Scripted runs switch it on when they register their commands; without
// it the sandbox asks the player in dialogs over the game.
#pragma once

#include <filesystem>
#include <optional>

namespace bingo {

struct SandboxScriptedAnswers {
    enum class StoreOutcome { Approve, Decline, Fail };

    // The answers of this run (in the registry).
    static SandboxScriptedAnswers& Instance();

    bool scripted = false;
    StoreOutcome store = StoreOutcome::Approve;
    // Game time before the store answers; 0 means the frame after "Pay".
    double storeDelaySeconds = 0;
    // The picture the next photo requests pick; none: the player cancels the pick.
    std::optional<std::filesystem::path> photo;
};

}  // namespace bingo
