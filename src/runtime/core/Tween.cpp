#include "runtime/core/Tween.h"

namespace rt {

void TweenManager::Update(float /*deltaTime*/) {}

}  // namespace rt
