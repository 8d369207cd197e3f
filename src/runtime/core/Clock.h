// The clocks of a run. Real time since start-up, game time and the frame step are advanced by
// the engine (or by a test or the simulator); the local wall clock is the system's unless a
// test or the headless backend drives it. Nothing else reads the system clock.
#pragma once

#include <cstdint>
#include <functional>

namespace rt {

// A local moment: microseconds since 1970-01-01 00:00 UTC and the local offset from UTC.
struct WallTime {
    int64_t unixMicros = 0;
    int32_t utcOffsetSeconds = 0;
    bool operator==(const WallTime&) const = default;
};

class Clock {
  public:
    // Seconds of real time since start-up (what the game's timing rules read).
    double RealtimeSinceStartup() const { return realtime_; }
    // Seconds of game time since start-up, and the step of the current frame (clamped).
    double Time() const { return time_; }
    float DeltaTime() const { return deltaTime_; }
    uint64_t FrameCount() const { return frameCount_; }

    WallTime LocalNow() const;
    // Replaces the wall clock; an empty function restores the system clock.
    void SetWallClock(std::function<WallTime()> wallClock) { wallClock_ = std::move(wallClock); }

    // Called by the engine at the start of every frame with the real time that has passed.
    void Advance(double realSeconds);

    // The largest step handed to the game in one frame, so that a resumed application does not
    // jump every animation to its end.
    static constexpr double kMaxStep = 0.1;

  private:
    double realtime_ = 0;
    double time_ = 0;
    float deltaTime_ = 0;
    uint64_t frameCount_ = 0;
    std::function<WallTime()> wallClock_;
};

Clock& GetClock();

// The system's local wall clock.
WallTime SystemLocalNow();

}  // namespace rt
