// Relays the end of the hatch flash ("Hatch_Lighting") to its object: the flash hides itself.
#pragma once

#include "runtime/core/Behaviour.h"

namespace bingo {

class HatchBallLighting : public rt::Behaviour {
  public:
    static constexpr const char* kState = "Hatch_Lighting";
    static constexpr const char* kEndEvent = "OnAnimationFinished";

    // The animation event at the end of the flash.
    void OnAnimationFinished();
};

}  // namespace bingo
