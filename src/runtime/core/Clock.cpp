/*
 * Keeps two running times, real and game, which part when a frame is long, and reads local time
 * from a replaceable source.
 */
#include "runtime/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "runtime/core/Registry.h"

namespace rt {

WallTime SystemLocalNow() {
    const auto now = std::chrono::system_clock::now();
    const int64_t micros =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(micros / 1000000);
    std::tm local{};
    // tm_gmtoff is the offset in force at this moment, daylight saving included.
    localtime_r(&seconds, &local);
    return WallTime{micros, static_cast<int32_t>(local.tm_gmtoff)};
}

WallTime Clock::LocalNow() const {
    return wallClock_ ? wallClock_() : SystemLocalNow();
}

void Clock::Advance(double realSeconds) {
    // Negative time counts as zero, yet the frame is still counted. A 0.25 s frame adds 0.25 to
    // realtime_ but only 0.1 to time_.
    realSeconds = std::max(0.0, realSeconds);
    realtime_ += realSeconds;
    const double step = std::min(realSeconds, kMaxStep);
    time_ += step;
    deltaTime_ = static_cast<float>(step);
    ++frameCount_;
}

Clock& GetClock() {
    return Registry::Global().Get<Clock>();
}

}  // namespace rt
