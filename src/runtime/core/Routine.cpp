/*
 * Runs coroutines frame by frame. The timed and conditional awaiters call SuspendFor to write
 * their wait into the promise, and Step later asks WaitIsOver whether to resume. Start takes over
 * the coroutine frame and steps it at once; Tick steps the entries that remain, and an awaited
 * routine is stepped through its parent. Stopping just marks an entry, because Sweep may destroy
 * frames only when running_ is back to zero.
 */
#include "runtime/core/Routine.h"

#include <algorithm>

#include "runtime/core/Clock.h"
#include "runtime/core/GameObject.h"

namespace rt {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace detail {

void SuspendFor(Routine::promise_type& promise, Routine::promise_type::Wait wait, double seconds) {
    const Clock& clock = GetClock();
    promise.wait = wait;
    promise.suspendFrame = clock.FrameCount();
    // A wait of 0.5 game seconds begun at 10.0 sets until to 10.5. NextFrame and Until pass 0
    // seconds, and WaitIsOver does not read the value for them.
    promise.until = wait == Routine::promise_type::Wait::RealSeconds
                        ? clock.RealtimeSinceStartup() + seconds
                        : clock.Time() + seconds;
}

}  // namespace detail

namespace {

bool WaitIsOver(const Routine::promise_type& p) {
    using Wait = Routine::promise_type::Wait;
    const Clock& clock = GetClock();
    if (p.wait == Wait::None) return true;
    if (clock.FrameCount() <= p.suspendFrame) return false;  // never within the same frame
    switch (p.wait) {
        case Wait::NextFrame:
            return true;
        case Wait::GameSeconds:
            // The small tolerance keeps rounding in the sum from costing an extra frame.
            return clock.Time() + 1e-9 >= p.until;
        case Wait::RealSeconds:
            return clock.RealtimeSinceStartup() + 1e-9 >= p.until;
        case Wait::Until:
            return p.condition && p.condition();
        default:
            return false;
    }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) e.handle.destroy();
}

bool RoutineScheduler::Step(Routine::Handle handle, bool force) {
    auto& p = handle.promise();
    // While a child is set, the child's own wait decides. Once the child ends, the parent resumes
    // in the same call.
    if (p.wait == Routine::promise_type::Wait::Child) {
        if (Step(p.child, false)) return true;
        p.child.destroy();
        p.child = {};
    } else if (!force && !WaitIsOver(p)) {
        return true;
    }
    for (;;) {
        // Reset before resuming, because the next awaiter writes its wait here during resume.
        // Clearing the condition also frees what it captured.
        p.wait = Routine::promise_type::Wait::None;
        p.condition = nullptr;
        handle.resume();
        // Checked before done(), since a coroutine that threw also counts as done. An error from a
        // child passes through the parent's Step without resuming the parent, whose promise later
        // destroys the child.
        if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
        if (handle.done()) return false;
        if (p.wait != Routine::promise_type::Wait::Child) return true;
        // A routine awaited for the first time runs at once up to its own first wait.
        if (Step(p.child, true)) return true;
        p.child.destroy();
        p.child = {};
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    const uint64_t id = nextId_++;
    entries_.push_back({id, &owner, Ref<Behaviour>(&owner), handle});
    ++running_;
    bool alive;
    try {
        alive = Step(handle, true);
    } catch (...) {
        --running_;
        Stop(RoutineHandle(id));
        Sweep();
        throw;
    }
    --running_;
    if (!alive) Stop(RoutineHandle(id));
    if (running_ == 0) Sweep();
    return alive ? RoutineHandle(id) : RoutineHandle();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_) {
        if (e.id == handle.Id()) e.stopped = true;
    }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& e : entries_) {
        if (e.owner == &owner) e.stopped = true;
    }
}

void RoutineScheduler::Tick() {
    // Routines started while this runs are appended and wait for the next frame.
    const size_t count = entries_.size();
    ++running_;
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped) continue;
        Behaviour* owner = entries_[i].ownerRef.Get();
        if (!owner || !owner->GetGameObject().ActiveInHierarchy() ||
            owner->GetGameObject().IsBeingDestroyed()) {
            entries_[i].stopped = true;
            continue;
        }
        // Copied out because the routine may start others, and that push_back can reallocate
        // entries_. The index stays good since nothing is erased while running_ is above zero.
        const uint64_t id = entries_[i].id;
        const Routine::Handle handle = entries_[i].handle;
        bool alive;
        try {
            alive = Step(handle, false);
        } catch (...) {
            --running_;
            Stop(RoutineHandle(id));
            Sweep();
            throw;
        }
        if (!alive) Stop(RoutineHandle(id));
    }
    --running_;
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (running_ > 0) return;  // never destroy a coroutine frame that is executing
    // Stable, so the survivors are still stepped in the order in which they were started.
    auto dead = std::stable_partition(entries_.begin(), entries_.end(),
                                      [](const Entry& e) { return !e.stopped; });
    for (auto it = dead; it != entries_.end(); ++it) it->handle.destroy();
    entries_.erase(dead, entries_.end());
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace rt
