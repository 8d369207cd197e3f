// The banner over a card that has just made a bingo, pooled under the name "BingoAnim": one
// animation state per count ("BingoAnim1" .. "BingoAnim4", each ending with the event
// "PlayEnd") and its fanfare. The play mode says what happens at the end.
#pragma once

#include <cstdint>

#include "runtime/core/Handle.h"
#include "shell/ReusbleObject.h"

namespace rt {
class Animator;
}

namespace bingo {

enum class BingoAnimPlayMode : int32_t {
    autoHide = 0,     // hides itself
    autoDestroy = 1,  // goes back to the pool
    justStop = 2,     // stops and stays on the card
};

class BingoAnim : public ReusbleObject {
  public:
    static constexpr const char* kEndEvent = "PlayEnd";

    // Plays the banner of a card's bingo count with its fanfare.
    void PlayAnim(int32_t bingoType, BingoAnimPlayMode playMode);
    void ShowSelf();
    void HideSelf();
    // The event at the end of every banner animation.
    void PlayEnd();

    void OnSpawn() override {}
    void OnUnspawn() override {}

    rt::Ref<rt::Animator> m_animator;

  private:
    BingoAnimPlayMode playMode_ = BingoAnimPlayMode::autoHide;
};

}  // namespace bingo
