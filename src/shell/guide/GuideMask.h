// The tutorial's mask: a dark veil over the whole screen that takes every tap, and above the
// highlighted element a pulsing ring around it (a rounded frame around a wide one), a hand
// pointing at it and a bubble with the step's words, placed on the screen next to it: the wide
// bubble above it, to its left or right; else the narrower one beside it, its tail pointing
// at it from the side; else the wide one below it. So the words go over the screen beside an
// element before they go over what lies beneath it (the cards below the round's ball tray).
//
//   root "GuideMaskPanel": veil, and the layer "Pointer" (drawn above the lifted element,
//   taking no taps) with "Ring", "Frame", "Hand" and "Bubble" ("Back", "SideBack", "Words")
#pragma once

#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Math.h"

namespace rt {
class Text;
}

namespace bingo {

class GuideMask : public rt::Behaviour {
  public:
    // Sizes of the pictures, and the hand's fingertip and the bubble's tail tip in them.
    static constexpr rt::Vec2 kRingSize{220, 220};
    static constexpr float kRingInnerRadius = 82;
    // An element more than this much wider than high (or higher than wide) gets the frame.
    static constexpr float kRingMostAspect = 1.2f;
    // The frame's band runs this far out from the element.
    static constexpr float kFrameOutset = 32;
    static constexpr rt::Vec2 kHandSize{120, 150};
    static constexpr rt::Vec2 kFingertip{22, 10};
    static constexpr rt::Vec2 kBubbleSize{440, 170};
    static constexpr rt::Vec2 kTailTip{54, 164};
    // The bubble's words: their area's size and its centre from the picture's centre.
    static constexpr rt::Vec2 kWordsSize{380, 100};
    static constexpr rt::Vec2 kWordsAt{0, 13};
    // The narrower bubble, its tail at the middle of its right side.
    static constexpr rt::Vec2 kSideBubbleSize{340, 170};
    static constexpr rt::Vec2 kSideTailTip{336, 85};
    static constexpr rt::Vec2 kSideWordsSize{272, 130};
    static constexpr rt::Vec2 kSideWordsAt{-12, 0};

    // Points at a rectangle of the canvas, with the words beside it (no bubble without words).
    void Point(rt::Rect target, const std::string& words);

    rt::ObjectHandle ring, frame, hand, bubble, bubbleBack, bubbleSideBack;
    rt::Ref<rt::Text> words;

  protected:
    void Start() override;
};

}  // namespace bingo
