// The real game on the headless backend, past the welcome gate and the tutorial and in the
// lobby, for the shop screens: panels pushed by kind, taps by path, the wallet and the record's
// files, and screenshots written to $BINGO_SHOTS when it is set.
#pragma once

#include <string>

#include "record/CashAsset.h"
#include "shell/UIPanelType.h"
#include "support/StartupFixture.h"

namespace rt {
class GameObject;
}

namespace shoptest {

class ShopScreenTest : public testsupport::StartupTest {
  protected:
    void SetUp() override;
    // Runs before the game starts (the run's services are fresh by then).
    virtual void BeforeLaunch() {}

    // Pushes the panel as a button would and lets its entry finish.
    void Open(bingo::UIPanelType kind);
    // Taps the one active object at the path (or path tail) and lets a frame pass.
    void Tap(const std::string& path);
    // Whether a tap on the path would reach an interactable object now.
    bool Tappable(const std::string& path);
    // The one active object at the path (or path tail), or nullptr.
    rt::GameObject* Find(const std::string& path) const;
    // The text shown by the object at the path.
    std::string TextOf(const std::string& path) const;
    bingo::CashAsset& Wallet() const;
    // The wallet as the save file holds it.
    bingo::CashAsset SavedWallet() const;
    // How many times the sound effect was played since the last call (forgetting them).
    int EffectsPlayed(const std::string& name);
    // Writes $BINGO_SHOTS/<name>.png when the variable is set.
    void Shot(const std::string& name);
};

}  // namespace shoptest
