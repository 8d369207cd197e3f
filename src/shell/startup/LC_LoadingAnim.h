// Sits on an animated object of the loading screen: the animation's events call
// OnAnimComplete(step), which is forwarded to the one delegate when set.
#pragma once

#include <functional>

#include "runtime/core/Behaviour.h"

namespace bingo {

class LC_LoadingAnim : public rt::Behaviour {
  public:
    std::function<void(int)> delegateAnimComplete;

    void OnAnimComplete(int step) {
        if (delegateAnimComplete) delegateAnimComplete(step);
    }
};

}  // namespace bingo
