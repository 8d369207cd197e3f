// The usual tween driver: a start value (read through a getter when the tween starts, or given)
// and an end value, mixed by the eased share of the way. Integers are rounded to the nearest,
// ties to even, as the game's counters always showed them.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "runtime/core/Math.h"
#include "runtime/core/TweenDriver.h"

namespace rt {

inline float TweenMix(float from, float to, float share) {
    return from + (to - from) * share;
}
inline int TweenMix(int from, int to, float share) {
    const double value = from + (static_cast<double>(to) - from) * share;
    return static_cast<int>(std::nearbyint(value));
}
inline int64_t TweenMix(int64_t from, int64_t to, float share) {
    const double change = static_cast<double>(to) - static_cast<double>(from);
    return from + static_cast<int64_t>(std::nearbyint(change * share));
}
inline Vec2 TweenMix(Vec2 from, Vec2 to, float share) {
    return {TweenMix(from.x, to.x, share), TweenMix(from.y, to.y, share)};
}
inline Vec3 TweenMix(Vec3 from, Vec3 to, float share) {
    return {TweenMix(from.x, to.x, share), TweenMix(from.y, to.y, share),
            TweenMix(from.z, to.z, share)};
}
inline Color TweenMix(Color from, Color to, float share) {
    return {TweenMix(from.r, to.r, share), TweenMix(from.g, to.g, share),
            TweenMix(from.b, to.b, share), TweenMix(from.a, to.a, share)};
}

// A start value moved by an offset (relative tweens).
template <class T>
T TweenOffset(T start, T offset) {
    return start + offset;
}
inline Color TweenOffset(Color start, Color offset) {
    return {start.r + offset.r, start.g + offset.g, start.b + offset.b, start.a + offset.a};
}

template <class T>
class TweenValueDriver : public TweenDriver {
  public:
    // From what `getter` reads at the start to `end`.
    TweenValueDriver(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
    // From `start` to `end`.
    TweenValueDriver(std::function<void(T)> setter, T start, T end)
        : setter_(std::move(setter)), start_(start), end_(end) {}

    void Startup(bool relative) override {
        if (getter_) start_ = getter_();
        if (relative) end_ = TweenOffset(start_, end_);
    }

    void Apply(float position, float duration, Ease ease, float overshoot) override {
        const float share = duration > 0 ? EaseValue(ease, position / duration, overshoot) : 1.0f;
        setter_(TweenMix(start_, end_, share));
    }

  private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_{};
};

}  // namespace rt
