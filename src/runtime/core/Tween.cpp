#include "runtime/core/Tween.h"

namespace rt {

// The pool and the step are being written; until then no tween runs.
struct TweenPool {};

TweenManager::TweenManager() : pool_(std::make_shared<TweenPool>()) {}
TweenManager::~TweenManager() = default;
void TweenManager::Update(float /*deltaTime*/) {}
size_t TweenManager::ActiveCount() const {
    return 0;
}

}  // namespace rt
