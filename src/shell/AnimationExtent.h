// Playback helpers for a legacy animation: its default clip forwards from the start, or
// backwards from the end.
#pragma once

namespace rt {
class Animation;
}

namespace bingo {

struct AnimationExtent {
    // Speed 1 from time 0; nothing without an animation or a default clip.
    static void OrderPlay(rt::Animation* animation);
    // Speed -1 from the clip's length, so it runs back to its start.
    static void ReserverPlay(rt::Animation* animation);
};

}  // namespace bingo
