// A driver that runs through a row of points, each reached in its own share of the time and
// eased on its own, starting from the value read when the tween starts. The points are offsets
// from that start; shakes and punches are made of it.
#pragma once

#include <functional>
#include <vector>

#include "runtime/core/Math.h"
#include "runtime/core/TweenDriver.h"

namespace rt {

class TweenWaypointDriver : public TweenDriver {
  public:
    // `offsets` and `durations` have one entry per point; the durations add up to the tween's.
    TweenWaypointDriver(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                        std::vector<Vec3> offsets, std::vector<float> durations);

    void Startup(bool relative) override;
    void Apply(float position, float duration, Ease ease, float overshoot) override;

  private:
    std::function<Vec3()> getter_;
    std::function<void(Vec3)> setter_;
    std::vector<Vec3> offsets_;
    std::vector<float> durations_;
    Vec3 start_{};
};

}  // namespace rt
