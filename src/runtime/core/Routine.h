// Routines: C++20 coroutines scheduled on a behaviour. A routine awaits a wait (next frame,
// seconds of game or real time, a condition, or another routine) and is resumed by the scene's
// scheduler on a later frame. Its coroutine frame is destroyed when its behaviour's object is
// destroyed or deactivated, so it never touches freed memory.
//
//   rt::Routine Blink(Image& image) {
//       co_await rt::WaitSeconds(0.5);
//       image.SetEnabled(false);
//   }
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/core/Behaviour.h"

namespace rt {

class Routine {
  public:
    struct promise_type {
        enum class Wait { None, NextFrame, GameSeconds, RealSeconds, Until, Child };
        Wait wait = Wait::None;
        uint64_t suspendFrame = 0;
        double until = 0;
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a part of the awaiting one, to its end.
    auto operator co_await() && noexcept;

    Handle Release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

// Identifies a started routine, to stop it early.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

  private:
    uint64_t id_ = 0;
};

namespace detail {
void SuspendFor(Routine::promise_type& promise, Routine::promise_type::Wait wait, double seconds);
}

// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SuspendFor(h.promise(), Routine::promise_type::Wait::NextFrame, 0);
    }
    void await_resume() const noexcept {}
};

// Resumes on the first later frame at which this many seconds of game time have passed.
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SuspendFor(h.promise(), Routine::promise_type::Wait::GameSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

// The same in real time since start-up.
struct WaitRealSeconds {
    explicit WaitRealSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SuspendFor(h.promise(), Routine::promise_type::Wait::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Resumes on the first later frame at which the condition holds.
//
// GCC 12 destroys a lambda that is written inside a co_await expression twice when the lambda
// holds something with a destructor (a shared_ptr, a string): such a condition must be a named
// local first. Lambdas that capture only pointers, references and plain values can be written
// in place; the constructor refuses the others at compile time.
struct WaitUntil {
    template <class F>
    explicit WaitUntil(F&& c) : condition(std::forward<F>(c)) {
        static_assert(
            std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
            "name this condition in a local before co_await (see WaitUntil)");
    }
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        detail::SuspendFor(h.promise(), Routine::promise_type::Wait::Until, 0);
        h.promise().condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

inline auto Routine::operator co_await() && noexcept {
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent) noexcept {
            parent.promise().wait = promise_type::Wait::Child;
            parent.promise().child = std::exchange(child, {});
        }
        void await_resume() const noexcept {}
        ~Awaiter() {
            if (child) child.destroy();
        }
    };
    return Awaiter{std::exchange(handle_, {})};
}

// Runs the routines of one scene.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first wait and keeps it when it has not ended.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);

    // Resumes every routine whose wait is over; routines started meanwhile wait for the next
    // frame. An error thrown inside a routine ends it and reaches the caller.
    void Tick();

    size_t Count() const;

  private:
    struct Entry {
        uint64_t id;
        const Behaviour* owner;
        Ref<Behaviour> ownerRef;
        Routine::Handle handle;
        bool stopped = false;
    };
    // Steps a routine (and the routine it awaits); false once it has ended.
    bool Step(Routine::Handle handle, bool force);
    void Sweep();

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int running_ = 0;
};

}  // namespace rt
