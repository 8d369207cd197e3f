// A scheduled callback with an identity: copies compare equal, two separately made actions
// never do, so a schedule is found again by the callback that made it. A caller makes its
// action once, keeps it in a field and passes the same one to schedule and unschedule.
#pragma once

#include <functional>
#include <memory>

namespace bingo {

class SchudleAction {
  public:
    using Function = std::function<void()>;

    SchudleAction() = default;
    explicit SchudleAction(Function function);

    void operator()() const { (*function_)(); }
    bool operator==(const SchudleAction& other) const { return function_ == other.function_; }
    explicit operator bool() const { return function_ != nullptr; }
    // The identity: the one callback all copies share.
    const void* Id() const { return function_.get(); }

  private:
    std::shared_ptr<const Function> function_;
};

}  // namespace bingo
