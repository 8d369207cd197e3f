// Calls a callback only when one was given.
#pragma once

#include <utility>

namespace bingo {

struct SomeExtend {
    // Calls action with the arguments when action is set; does nothing otherwise.
    template <class Action, class... Args>
    static void MyInvoke(const Action& action, Args&&... args) {
        if (action) action(std::forward<Args>(args)...);
    }
};

}  // namespace bingo
