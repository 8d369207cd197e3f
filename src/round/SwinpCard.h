// The swipe detector of the card pages: once armed, it notes where the primary pointer went
// down, anywhere on the screen, and on its release reports a vertical swipe of at least
// yOffect: -1 when the finger moved down, +1 when it moved up.
#pragma once

#include <cstdint>
#include <functional>

#include "runtime/core/Behaviour.h"

namespace bingo {

class SwinpCard : public rt::Behaviour {
  public:
    static constexpr float yOffect = 150;

    // Starts listening; onSwipe receives -1 or +1.
    void Arm(std::function<void(int32_t)> onSwipe);
    void Disarm();

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Watch();

    std::function<void(int32_t)> onSwipe_;
    uint64_t hookId_ = 0;
    bool pressed_ = false;
    float pressY_ = 0;
};

}  // namespace bingo
