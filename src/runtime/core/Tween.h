// Tweens: timed changes of a value, linked to a target object and killed with it without
// running their completion.
#pragma once

#include <cstddef>

namespace rt {

class TweenManager {
  public:
    // Advances every running tween by the frame step.
    void Update(float deltaTime);
    size_t ActiveCount() const { return 0; }
};

}  // namespace rt
