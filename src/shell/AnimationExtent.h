// Playing a legacy animation's default clip forwards or backwards from its far end (dialog
// contents that fly in, then fly out the same way back).
#pragma once

namespace rt {
class Animation;
}

namespace bingo {

class AnimationExtent {
  public:
    // Plays the default clip forwards from its start; nothing without component or clip.
    static void OrderPlay(rt::Animation* animation);
    // Plays the default clip backwards from its end to its start.
    static void ReserverPlay(rt::Animation* animation);
};

}  // namespace bingo
