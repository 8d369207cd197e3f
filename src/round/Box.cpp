/*
 * Starts the box's opening or prize animation, and does nothing when no animator is set.
 */
#include "round/Box.h"

#include "runtime/core/Animator.h"

namespace bingo {

void Box::PlayOpenAnim() {
    if (rt::Animator* player = animator.Get()) player->Play(kOpenState);
}

void Box::PlayGotAnim(bool coin) {
    if (rt::Animator* player = animator.Get()) player->Play(coin ? kGotCoinState : kGotChipsState);
}

}  // namespace bingo
