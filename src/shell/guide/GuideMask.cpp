#include "shell/guide/GuideMask.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/TweenShortcuts.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/UIElementList.h"

namespace bingo {
namespace {

constexpr float kMargin = 12;
// The bubble's text area (30,22) size 380 x 100 lies this much above the picture's centre.
constexpr float kWordsRise = 13;

// Where a point of a picture (from its top-left corner, y down) lies from its centre (y up).
rt::Vec2 FromCentre(rt::Vec2 point, rt::Vec2 size) {
    return {point.x - size.x / 2, size.y / 2 - point.y};
}

}  // namespace

void GuideMask::Start() {
    // The ring breathes and the hand taps, for as long as the mask lives.
    if (rt::GameObject* r = ring.Get(); r && r->ChildCount() > 0) {
        rt::DOScale(r->Child(0).Transform(), 1.1f, 0.6f).SetLoops(-1, rt::LoopType::Yoyo);
    }
    if (rt::GameObject* h = hand.Get(); h && h->ChildCount() > 0) {
        rt::DOLocalMove(h->Child(0).Transform(), {10, -12, 0}, 0.45f)
            .SetLoops(-1, rt::LoopType::Yoyo);
    }
}

void GuideMask::Point(rt::Rect target, const std::string& text) {
    const rt::Rect screen = rt::CanvasBounds(Transform().WorldMatrix(), Transform().LocalRect());
    const rt::Vec2 centre{target.x + target.width / 2, target.y + target.height / 2};

    if (rt::GameObject* r = ring.Get()) {
        // An oval just outside the element: the ring's hole takes the element's size.
        const float sx = std::max(0.55f, (target.width / 2 + 18) / kRingInnerRadius);
        const float sy = std::max(0.55f, (target.height / 2 + 18) / kRingInnerRadius);
        r->Transform().SetLocalScale({sx, sy, 1});
        r->Transform().SetPosition({centre.x, centre.y, 0});
    }

    // The fingertip rests on the element's lower right, the hand below it; at the bottom of
    // the screen the hand comes from above instead.
    if (rt::GameObject* h = hand.Get()) {
        const rt::Vec2 tipFromCentre = FromCentre(kFingertip, kHandSize);
        const rt::Vec2 tip{centre.x + target.width * 0.2f, centre.y - target.height * 0.2f};
        const bool fromAbove = tip.y - tipFromCentre.y - kHandSize.y / 2 < screen.y + kMargin;
        const float flip = fromAbove ? -1.0f : 1.0f;
        h->Transform().SetLocalScale({1, flip, 1});
        h->Transform().SetPosition({tip.x - tipFromCentre.x, tip.y - tipFromCentre.y * flip, 0});
    }

    rt::GameObject* b = bubble.Get();
    if (!b) return;
    b->SetActive(!text.empty());
    if (text.empty()) return;
    if (rt::Text* t = words.Get()) t->SetText(text);
    // The tail's tip touches the element's top; when the bubble would leave the screen there,
    // it goes below the element with its tail turned up.
    const rt::Vec2 tailFromCentre = FromCentre(kTailTip, kBubbleSize);
    const float topRoom = screen.y + screen.height - (target.y + target.height);
    const bool below = topRoom < kBubbleSize.y + kMargin;
    const float tipY = below ? target.y - kMargin : target.y + target.height + kMargin;
    float x = centre.x - tailFromCentre.x;
    x = std::clamp(x, screen.x + kBubbleSize.x / 2 + kMargin,
                   screen.x + screen.width - kBubbleSize.x / 2 - kMargin);
    const float y = below ? tipY + tailFromCentre.y : tipY - tailFromCentre.y;
    b->Transform().SetPosition({x, y, 0});
    if (rt::GameObject* back = bubbleBack.Get()) {
        back->Transform().SetLocalScale({1, below ? -1.0f : 1.0f, 1});
    }
    // The text area lies towards the side away from the tail.
    if (rt::Text* t = words.Get()) {
        t->Transform().SetAnchoredPosition({0, below ? -kWordsRise : kWordsRise});
    }
}

}  // namespace bingo
