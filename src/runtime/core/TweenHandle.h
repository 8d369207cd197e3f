// Weak, checked handles to tweens and sequences. A handle is a slot and a generation in its
// manager's pool: once the tween has completed or been killed (or its manager is gone) every
// call on the handle does nothing and the queries answer "not active", so a stale handle can
// never reach another tween that took over the slot.
//
//   rt::DOScale(transform, 1.2f, 0.3f).SetEase(rt::Ease::OutBack).SetDelay(0.1f).OnComplete(done);
//   co_await rt::DOAnchorPosX(content.Transform(), 0, 0.5f);  // a routine waits for the end
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/core/Ease.h"
#include "runtime/core/Routine.h"

namespace rt {

struct TweenPool;

// How a tween repeats: from its start again, or back and forth.
enum class LoopType { Restart, Yoyo };

// What every tween and sequence answers and obeys, whatever its kind.
class TweenRef {
  public:
    TweenRef() = default;

    // Still running or waiting: neither completed nor killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    // Active and not paused.
    bool IsPlaying() const;
    // Owned by a sequence, which drives it (its own kill, pause and settings are ignored).
    bool IsNested() const;

    // Length of one loop, or of all loops (an endless tween answers one loop).
    float Duration(bool includeLoops = true) const;
    // Time played past the delay, within the current loop or over all loops.
    float Elapsed(bool includeLoops = true) const;
    // Elapsed as a share of the duration (0..1).
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;

    // Stops the tween now; with `complete` it first jumps to its end and runs its completion.
    void Kill(bool complete = false);
    // Jumps to the end (of every loop) and runs the completion; endless tweens are left alone.
    void Complete();
    void Pause();
    void Play();

    // A wait that resumes the awaiting routine once the tween has completed or been killed.
    WaitUntil WaitForCompletion() const;
    WaitUntil operator co_await() const { return WaitForCompletion(); }

    bool operator==(const TweenRef& other) const {
        return slot_ == other.slot_ && generation_ == other.generation_ &&
               !pool_.owner_before(other.pool_) && !other.pool_.owner_before(pool_);
    }

    // Reached its end (a nested tween: until its sequence plays it again).
    bool IsComplete() const;

  protected:
    void ApplyEase(Ease ease, float overshoot);
    void ApplyDelay(float seconds);
    void ApplyLoops(int loops, LoopType type);
    void ApplyRelative(bool relative);
    void ApplyOnStart(std::function<void()> callback);
    void ApplyOnUpdate(std::function<void()> callback);
    void ApplyOnStepComplete(std::function<void()> callback);
    void ApplyOnComplete(std::function<void()> callback);

    std::weak_ptr<TweenPool> pool_;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;

    friend class TweenManager;
    friend class Sequence;
};

// Chained settings, shared by tweens and sequences. Settings change nothing once a tween has
// started (or has been put in a sequence); such a late change is logged and ignored.
template <class Self>
class TweenSettings : public TweenRef {
  public:
    // The curve of the whole tween (a tween defaults to out-quad, a sequence to linear).
    Self& SetEase(Ease ease, float overshoot = kBackOvershoot) {
        ApplyEase(ease, overshoot);
        return Me();
    }
    // Waits this long before starting (inside a sequence the delay shifts its slot).
    Self& SetDelay(float seconds) {
        ApplyDelay(seconds);
        return Me();
    }
    // Plays `loops` times in all; -1 repeats until killed (inside a sequence: once).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        ApplyLoops(loops, type);
        return Me();
    }
    // Called once, when the tween first starts (after its delay), before it applies a value.
    Self& OnStart(std::function<void()> callback) {
        ApplyOnStart(std::move(callback));
        return Me();
    }
    // Called after every step that applied a value.
    Self& OnUpdate(std::function<void()> callback) {
        ApplyOnUpdate(std::move(callback));
        return Me();
    }
    // Called at the end of every loop, the last included.
    Self& OnStepComplete(std::function<void()> callback) {
        ApplyOnStepComplete(std::move(callback));
        return Me();
    }
    // Called once when the tween reaches its end; never when it is killed or its target dies.
    Self& OnComplete(std::function<void()> callback) {
        ApplyOnComplete(std::move(callback));
        return Me();
    }

  private:
    Self& Me() { return static_cast<Self&>(*this); }
};

// A tween of one value (made by rt::To, rt::FromTo and the shortcuts).
class TweenHandle : public TweenSettings<TweenHandle> {
  public:
    // The end value is taken as an offset from the start value.
    TweenHandle& SetRelative(bool relative = true) {
        ApplyRelative(relative);
        return *this;
    }
};

}  // namespace rt
