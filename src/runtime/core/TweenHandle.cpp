/*
 * Carries out calls on a handle by looking its record up in the pool anew, so the handle itself
 * holds no raw pointer. Queries read the record and answer false or 0 when it is gone. Settings
 * pass through Settable, which refuses a locked record, and control calls pass through
 * Controllable, which refuses a nested one; callbacks are stored without either check.
 */
#include "runtime/core/TweenHandle.h"

#include <algorithm>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/core/TweenPool.h"

namespace rt {
namespace {

// A handle's record together with the pool that keeps it alive for the call.
struct Resolved {
    // Kill and Complete hold this while callbacks run, so the record stays valid even if a
    // callback destroys the manager.
    std::shared_ptr<TweenPool> pool;
    TweenRecord* record = nullptr;
};

Resolved Resolve(const std::weak_ptr<TweenPool>& weak, uint32_t slot, uint32_t generation) {
    Resolved resolved{weak.lock()};
    if (resolved.pool) resolved.record = resolved.pool->Find(slot, generation);
    return resolved;
}

// The record when its settings may still change; a late change is logged.
TweenRecord* Settable(const Resolved& resolved, const char* setting) {
    TweenRecord* record = resolved.record;
    // The pool locks a tween at its first step, so one still waiting out its delay already refuses
    // changes. A dead handle yields null without a warning.
    if (record && record->locked) {
        Log::Warning(std::string("Tween: ") + setting +
                     " set after the tween started or joined a sequence; ignored");
        return nullptr;
    }
    return record;
}

// The record when it may be controlled on its own (a nested tween follows its sequence).
TweenRecord* Controllable(const Resolved& resolved, const char* action) {
    TweenRecord* record = resolved.record;
    if (record && record->IsNested()) {
        Log::Warning(std::string("Tween: ") + action + " of a tween inside a sequence; ignored");
        return nullptr;
    }
    return record;
}

}  // namespace

bool TweenRef::IsActive() const {
    return Resolve(pool_, slot_, generation_).record != nullptr;
}

bool TweenRef::IsPlaying() const {
    const auto resolved = Resolve(pool_, slot_, generation_);
    // A finished tween inside a sequence keeps its record, so completion is tested as well.
    return resolved.record && resolved.record->playing && !resolved.record->complete;
}

bool TweenRef::IsNested() const {
    const auto resolved = Resolve(pool_, slot_, generation_);
    return resolved.record && resolved.record->IsNested();
}

bool TweenRef::IsComplete() const {
    const auto pool = pool_.lock();
    // A finished tween outside a sequence is marked killed until the sweep, and Find would miss
    // it.
    const TweenRecord* record = pool ? pool->FindAny(slot_, generation_) : nullptr;
    return record && record->complete;
}

float TweenRef::Duration(bool includeLoops) const {
    const auto resolved = Resolve(pool_, slot_, generation_);
    const TweenRecord* record = resolved.record;
    if (!record) return 0;
    // Three loops of 0.5 s give 1.5 with loops and 0.5 without; the delay is not counted.
    const double length =
        includeLoops && !record->Endless() ? record->FullDuration() : record->duration;
    return static_cast<float>(length);
}

float TweenRef::Elapsed(bool includeLoops) const {
    const auto resolved = Resolve(pool_, slot_, generation_);
    const TweenRecord* record = resolved.record;
    if (!record) return 0;
    if (includeLoops) return static_cast<float>(record->elapsed);
    // At the end all loops count as completed, and the subtraction below would give 1.5 - 0.5 * 3
    // = 0. At 1.2 s the same tween gives 1.2 - 0.5 * 2 = 0.2.
    if (record->complete) return static_cast<float>(record->duration);
    return static_cast<float>(record->elapsed - record->duration * record->completedLoops);
}

float TweenRef::ElapsedPercentage(bool includeLoops) const {
    const float length = Duration(includeLoops);
    // Inside OnComplete a tween outside a sequence is already marked killed, so Duration is 0 and
    // IsComplete supplies the 1.
    if (length <= 0) return IsComplete() ? 1.0f : 0.0f;
    return std::clamp(Elapsed(includeLoops) / length, 0.0f, 1.0f);
}

int TweenRef::CompletedLoops() const {
    const auto resolved = Resolve(pool_, slot_, generation_);
    return resolved.record ? resolved.record->completedLoops : 0;
}

void TweenRef::Kill(bool complete) {
    const auto resolved = Resolve(pool_, slot_, generation_);
    TweenRecord* record = Controllable(resolved, "Kill");
    if (!record) return;
    // Complete does nothing for an endless tween, so the kill follows in either case.
    if (complete) resolved.pool->Complete(*record);
    resolved.pool->Kill(*record);
}

void TweenRef::Complete() {
    const auto resolved = Resolve(pool_, slot_, generation_);
    if (TweenRecord* record = Controllable(resolved, "Complete")) resolved.pool->Complete(*record);
}

void TweenRef::Pause() {
    const auto resolved = Resolve(pool_, slot_, generation_);
    if (TweenRecord* record = Controllable(resolved, "Pause")) record->playing = false;
}

void TweenRef::Play() {
    const auto resolved = Resolve(pool_, slot_, generation_);
    if (TweenRecord* record = Controllable(resolved, "Play")) record->playing = true;
}

WaitUntil TweenRef::WaitForCompletion() const {
    const TweenRef self = *this;
    // A finished tween inside a sequence stays active, so both tests are needed. The handle is
    // captured by value, so the awaited one may be a temporary.
    const auto done = [self] { return !self.IsActive() || self.IsComplete(); };
    return WaitUntil(done);
}

void TweenRef::ApplyEase(Ease ease, float overshoot) {
    if (TweenRecord* record = Settable(Resolve(pool_, slot_, generation_), "the ease")) {
        record->ease = ease;
        record->overshoot = overshoot;
    }
}

void TweenRef::ApplyDelay(float seconds) {
    if (TweenRecord* record = Settable(Resolve(pool_, slot_, generation_), "the delay")) {
        record->delay = std::max(0.0f, seconds);
    }
}

void TweenRef::ApplyLoops(int loops, LoopType type) {
    if (TweenRecord* record = Settable(Resolve(pool_, slot_, generation_), "the loops")) {
        // Any negative count becomes -1 and 0 becomes 1.
        record->loops = loops < 0 ? -1 : std::max(1, loops);
        record->loopType = type;
    }
}

void TweenRef::ApplyRelative(bool relative) {
    if (TweenRecord* record = Settable(Resolve(pool_, slot_, generation_), "relative")) {
        record->relative = relative;
    }
}

void TweenRef::ApplyOnStart(std::function<void()> callback) {
    // Callbacks bypass Settable and may be replaced later, but this one has no effect once StartUp
    // has run.
    if (TweenRecord* record = Resolve(pool_, slot_, generation_).record) {
        record->onStart = std::move(callback);
    }
}

void TweenRef::ApplyOnUpdate(std::function<void()> callback) {
    if (TweenRecord* record = Resolve(pool_, slot_, generation_).record) {
        record->onUpdate = std::move(callback);
    }
}

void TweenRef::ApplyOnStepComplete(std::function<void()> callback) {
    if (TweenRecord* record = Resolve(pool_, slot_, generation_).record) {
        record->onStepComplete = std::move(callback);
    }
}

void TweenRef::ApplyOnComplete(std::function<void()> callback) {
    if (TweenRecord* record = Resolve(pool_, slot_, generation_).record) {
        record->onComplete = std::move(callback);
    }
}

}  // namespace rt
