// How the desktop sandbox answers when a script drives the run instead of a player at the
// window: how the following purchases end and after how long, which picture the next photo
// requests pick, and how the ad network answers its consent form. Scripted runs switch it on
// when they register their commands; without it the sandbox asks the player in dialogs over
// the game, and shown ads wait for the player to close them.
//
// How ad loads end (fill, no fill, failure) and how long they take holds for every run.
#pragma once

#include <filesystem>
#include <optional>

namespace bingo {

struct SandboxScriptedAnswers {
    enum class StoreOutcome { Approve, Decline, Fail };
    enum class AdFill { Fill, NoFill, Fail };
    // How a consent form the network needs is answered in a scripted run: consent or refusal
    // without the form, or the form shown for the script to tap.
    enum class AdConsent { Consent, Refuse, Ask };

    // The answers of this run (in the registry).
    static SandboxScriptedAnswers& Instance();

    bool scripted = false;
    StoreOutcome store = StoreOutcome::Approve;
    // Game time before the store answers; 0 means the frame after "Pay".
    double storeDelaySeconds = 0;
    // The picture the next photo requests pick; none: the player cancels the pick.
    std::optional<std::filesystem::path> photo;
    AdFill adFill = AdFill::Fill;
    // Game time from an ad load to its answer.
    double adLoadSeconds = 1;
    AdConsent adConsent = AdConsent::Consent;
};

}  // namespace bingo
