// The real game on the headless backend, in the lobby of a player who accepted the terms, with
// the device's clock driven by the test and screenshots written to $BINGO_SHOTS when it is set.
#pragma once

#include <string>

#include "record/CashAsset.h"
#include "runtime/core/Clock.h"
#include "shell/UIPanelType.h"
#include "support/StartupFixture.h"

namespace goalstest {

class GoalsFixture : public testsupport::StartupTest {
  protected:
    void SetUp() override;
    // Starts the game at the test's clock and waits for the lobby.
    void LaunchToLobby();
    // Ends the run in order; the next LaunchToLobby is a later run on the same data folder.
    void QuitGame() { Quit(); }

    // The device's clock: now_, moved by the test.
    void SetNow(const rt::WallTime& now);
    void MoveClock(double seconds);

    bingo::CashAsset& Wallet();
    void Push(bingo::UIPanelType type);
    void Tap(const std::string& path);
    bool Exists(const std::string& path);
    // How many times the effect named `clip` has played in this run.
    int Played(const std::string& clip);
    // The text of the one active object at the path (or its tail); "<none>" when there is none.
    std::string TextOf(const std::string& path);
    // Writes $BINGO_SHOTS/name.png when the variable is set.
    void Shot(const std::string& name);

    rt::WallTime now_;
};

// hh:mm of a local day, an hour east of UTC.
rt::WallTime LocalTime(int year, int month, int day, int hour = 10, int minute = 0,
                       double second = 0);

}  // namespace goalstest
