// The real game headless, in the lobby of a player who accepted the terms earlier, with helpers
// that tap objects by path as a finger would and read the screens the taps open.
#pragma once

#include <functional>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "shell/UIPanelType.h"
#include "support/StartupFixture.h"

namespace rt {
class GameObject;
}

namespace bingo {
class LobbyPanel;
}

namespace lobbytest {

class LobbyTest : public testsupport::StartupTest {
  protected:
    // Launches and steps until the lobby is the whole stack.
    void LaunchToLobby();
    // From the lobby into a round as a player goes: stage 1, the bet screen, the powerups
    // screen (its help closed when it opens by itself), and the round started.
    void IntoARoundOnStageOne();
    // Empties the stack and opens a new lobby, which shows the record as it is now.
    void ReopenLobby(int level);
    // Taps the one active object at the path (or path tail); the test fails when that is
    // impossible.
    void TapPath(const std::string& path);
    // The objects a tap would reach now, by their names.
    std::vector<std::string> TappableNames();
    // Whether a tap would reach an object whose path ends with the tail.
    bool CanTap(const std::string& tail);
    // The notice box's words, or "" without a notice on top.
    std::string NoticeText();
    // Taps the notice's OK and lets it slide away.
    void CloseNotice();
    // A stand-in screen for a kind that is not in the game yet: a panel with an input group.
    void RegisterStandIn(bingo::UIPanelType type);
    // The effect sounds played since the last call.
    std::vector<std::string> TakeEffects();

    template <class T>
    T* Find() const {
        rt::Engine* engine = rt::Engine::Current();
        return engine ? engine->GetScene().FindObjectOfType<T>() : nullptr;
    }
    bingo::LobbyPanel* Lobby() const;

    // ---- playing a round as a program would, through the dump ---------------------------------
    nlohmann::json State() { return runner->Dump(); }
    std::string Top();
    // Taps the first tappable object whose path ends with the tail; false when there is none.
    bool TapTappable(const std::string& tail);
    // Plays the round on the screen: every called number on the shown cards is tapped once it
    // can be, and the remedy's clock once every ball is out. Returns when the summary has
    // shown the round (false when maxSeconds of game time pass first).
    bool PlayRoundToTheSummary(double maxSeconds);
    // From the bet screen: the powerups screen (its help closed on the first visit), a bag
    // bought when asked, and the round started.
    void FromBetIntoTheRound(bool buyABag);

    size_t effectsSeen_ = 0;
};

}  // namespace lobbytest
