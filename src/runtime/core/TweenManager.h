// The tweens of one engine. Every tween and sequence is linked to a target object and dies
// with it (destroyed, or asked to be destroyed) without running its completion. A tween keeps
// playing while its target is inactive: only destruction or a kill ends it early.
//
// Timing: the engine calls Update once per frame, after routines, with the clamped frame step.
// A tween made during a frame (in Update, in a routine, in another tween's callback) starts
// with the next frame's step, so its clock starts at the game time of its creation, as a
// routine's WaitSeconds does. Tweens killed while the manager walks its list are marked and
// swept at the end of the step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>

#include "runtime/core/Sequence.h"
#include "runtime/core/TweenDriver.h"
#include "runtime/core/TweenHandle.h"

namespace rt {

class GameObject;

class TweenManager {
  public:
    TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // Advances every running tween and sequence by the frame step.
    void Update(float deltaTime);

    // Running or waiting tweens and sequences (those nested in a sequence not counted).
    size_t ActiveCount() const;

    // Starts a tween of `duration` seconds on `target`, driven by `driver`.
    TweenHandle Add(GameObject& target, std::unique_ptr<TweenDriver> driver, float duration);
    // A new, empty sequence owned by `owner`.
    Sequence CreateSequence(GameObject& owner);

    // Kills every tween and sequence linked to `target`; with `complete` each first jumps to
    // its end and runs its completion. Returns how many were killed.
    int KillTweensOf(const GameObject& target, bool complete = false);
    // Kills everything (without completions).
    void KillAll();

    // The manager's own random numbers (shake directions), seeded so that runs repeat.
    std::minstd_rand& Random() { return random_; }

  private:
    std::shared_ptr<TweenPool> pool_;
    std::minstd_rand random_{20240611u};
};

// The tween manager of the object's engine, or nullptr when its scene has no engine.
TweenManager* TweenManagerOf(const GameObject& object);

}  // namespace rt
