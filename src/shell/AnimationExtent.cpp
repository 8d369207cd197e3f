/*
 * Starts an animation's clip from either end by setting speed and time before Play.
 */
#include "shell/AnimationExtent.h"

#include "runtime/core/Animation.h"

namespace bingo {

void AnimationExtent::OrderPlay(rt::Animation* animation) {
    if (!animation || !animation->Clip()) return;
    // Undoes the -1 that an earlier ReserverPlay leaves behind.
    animation->SetSpeed(1);
    animation->SetTime(0);
    animation->Play();
}

void AnimationExtent::ReserverPlay(rt::Animation* animation) {
    if (!animation || !animation->Clip()) return;
    animation->SetSpeed(-1);
    // Time runs downwards at speed -1, so playback has to begin at the clip's end.
    animation->SetTime(animation->Length());
    animation->Play();
}

}  // namespace bingo
