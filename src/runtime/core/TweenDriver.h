// The value side of a tween: reads the start value when the tween starts and applies the value
// for a point of its timeline. The manager owns the timing (delay, loops, yoyo, pauses); a
// driver only maps time to a value. rt::To and the shortcuts make the usual drivers; a custom
// driver goes in through TweenManager::Add.
#pragma once

#include "runtime/core/Ease.h"

namespace rt {

class TweenDriver {
  public:
    TweenDriver() = default;
    TweenDriver(const TweenDriver&) = delete;
    TweenDriver& operator=(const TweenDriver&) = delete;
    virtual ~TweenDriver() = default;

    // Reads the start value; called once, when the tween first starts. With `relative` the end
    // value is an offset from that start.
    virtual void Startup(bool relative) = 0;
    // Applies the value at `position` seconds into a loop of `duration` seconds (a yoyo's way
    // back arrives here already mirrored), shaped by the ease.
    virtual void Apply(float position, float duration, Ease ease, float overshoot) = 0;
};

}  // namespace rt
