// The treasure box of the summary: it shakes open ("Box_Open"), then shows the coins or the
// chips inside ("Box_GotCoin", "Box_GotChips"). The end of each animation calls its listener
// (the summary's CB_OpenAnimComplete, CB_GotAnimComplete_Coin, CB_GotAnimComplete_Chips).
#pragma once

#include <functional>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"

namespace rt {
class Animator;
}

namespace bingo {

class Box : public rt::Behaviour {
  public:
    static constexpr const char* kOpenState = "Box_Open";
    static constexpr const char* kGotCoinState = "Box_GotCoin";
    static constexpr const char* kGotChipsState = "Box_GotChips";

    // Plays "Box_Open" from the closed box.
    void PlayOpenAnim();
    // Plays "Box_GotCoin" or "Box_GotChips".
    void PlayGotAnim(bool coin);

    std::function<void()> onOpenAnimComplete;
    std::function<void()> onGotCoinComplete;
    std::function<void()> onGotChipsComplete;

    rt::Ref<rt::Animator> animator;
};

}  // namespace bingo
