/*
 * Deactivates its own game object when the animation-finished handler is called.
 */
#include "round/HatchBallLighting.h"

#include "runtime/core/GameObject.h"

namespace bingo {

void HatchBallLighting::OnAnimationFinished() {
    GetGameObject().SetActive(false);
}

}  // namespace bingo
