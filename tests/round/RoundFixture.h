// The real game headless, in the lobby, with a round started as the powerups screen starts one:
// the round's choices set in the engine, the bet paid, the powerups handed over, the panel
// stack emptied and the round screen pushed. Helpers play the round as a player would, by
// tapping the called numbers through the event system.
#pragma once

#include <string>
#include <vector>

#include "round/FSM_State.h"
#include "runtime/core/Math.h"
#include "support/RoundStart.h"
#include "support/StartupFixture.h"
#include "tables/ObjectType.h"

namespace rt {
class GameObject;
}

namespace bingo {
class GamePanel;
class LC_Card;
class LC_Cell;
}  // namespace bingo

namespace roundtest {

using Choice = testsupport::RoundChoice;

class RoundTest : public testsupport::StartupTest {
  protected:
    // A player who accepted the terms earlier, in the lobby, calling a ball every second.
    void LaunchToLobby();
    // Starts a round the way the powerups screen does.
    void StartRound(const Choice& choice);
    // The round screen on the stack, or nullptr.
    bingo::GamePanel* Panel() const;
    bingo::FSM_State State() const;
    // Steps until the round is in the state (false when maxSeconds pass first).
    bool RunUntilState(bingo::FSM_State state, double maxSeconds);
    // Starts the round and steps to the first frame of the draw, which brings the first ball.
    void StartAndReachDraw(const Choice& choice);
    // Steps until n more balls have been drawn (false when the draw stops first).
    bool WaitForBalls(int n);
    // Ends the draw at once and steps into the remedy.
    void SkipToRemedy();
    // Steps until the remedy shows `seconds` left.
    void RunToRemedySeconds(int seconds);
    // The one active object whose path ends with the tail, or nullptr.
    static rt::GameObject* Find(const std::string& tail);
    static bool Shown(const std::string& tail) { return Find(tail) != nullptr; }
    // The remedy's extra balls waiting in the tray.
    int ExtraBallsInTray() const;
    // Taps the object at the path, as a finger would; the test fails when nothing matches.
    void TapPath(const std::string& path);
    // Taps, on the shown page, every undaubed cell whose number has been called; returns the
    // number of taps.
    int TapCalledNumbersOnPage();
    // Steps through the draw, tapping the called numbers on the page in view as each ball
    // comes, until the round leaves the draw (for the remedy).
    void TapThroughTheDraw();
    // Shows the card page (through the page switcher, as the player taps it).
    void ShowPage(int page);
    // The cell view of a card at (col, row).
    bingo::LC_Cell* CellView(int card, int col, int row) const;
    // The object's rectangle on the screen, in pixels with y down from the top edge.
    static rt::Rect ScreenRect(const rt::GameObject& object);
    // The names of the effects played since the last call, oldest first.
    std::vector<std::string> TakeEffects();

    size_t effectsSeen_ = 0;
};

}  // namespace roundtest
