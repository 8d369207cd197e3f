/*
 * Moves a value through a row of points, picking from the elapsed position which leg is under way
 * and easing within that leg alone. Startup must run before Apply, since the points are offsets
 * from the start it reads. Apply keeps no progress between calls, so the position may jump or run
 * backwards.
 */
#include "runtime/core/TweenWaypointDriver.h"

#include <algorithm>

#include "runtime/core/TweenValueDriver.h"

namespace rt {

TweenWaypointDriver::TweenWaypointDriver(std::function<Vec3()> getter,
                                         std::function<void(Vec3)> setter,
                                         std::vector<Vec3> offsets, std::vector<float> durations)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      offsets_(std::move(offsets)),
      durations_(std::move(durations)) {}

void TweenWaypointDriver::Startup(bool /*relative*/) {
    start_ = getter_();
}

void TweenWaypointDriver::Apply(float position, float /*duration*/, Ease ease, float overshoot) {
    if (offsets_.empty()) return;
    float segmentStart = 0;
    for (size_t i = 0; i < offsets_.size(); ++i) {
        const float length = durations_[i];
        const bool last = i + 1 == offsets_.size();
        // With durations 0.2 and 0.3, position 0.35 is past the first leg and halfway along the
        // second. The last leg also takes positions beyond the sum of the durations.
        if (position <= segmentStart + length || last) {
            const Vec3 from = i == 0 ? start_ : start_ + offsets_[i - 1];
            const Vec3 to = start_ + offsets_[i];
            // A leg of no length lands on its end instead of dividing by zero.
            const float share =
                length > 0 ? std::clamp((position - segmentStart) / length, 0.0f, 1.0f) : 1.0f;
            setter_(TweenMix(from, to, EaseValue(ease, share, overshoot)));
            return;
        }
        segmentStart += length;
    }
}

}  // namespace rt
