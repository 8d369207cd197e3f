// The little animation of a rising award text: it drifts up and fades out, then removes its
// object. Starts on the first frame, after the creator has placed it and set its text.
#pragma once

#include "runtime/core/Behaviour.h"

namespace bingo {

class RiseAndFade : public rt::Behaviour {
  public:
    static constexpr float kRiseDistance = 90;
    static constexpr float kSeconds = 1.0f;
    static constexpr float kFadeStart = 0.5f;

  protected:
    void Start() override;
};

}  // namespace bingo
