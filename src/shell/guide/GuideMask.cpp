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
    if (rt::GameObject* f = frame.Get(); f && f->ChildCount() > 0) {
        rt::DOScale(f->Child(0).Transform(), 1.04f, 0.6f).SetLoops(-1, rt::LoopType::Yoyo);
    }
    if (rt::GameObject* h = hand.Get(); h && h->ChildCount() > 0) {
        rt::DOLocalMove(h->Child(0).Transform(), {10, -12, 0}, 0.45f)
            .SetLoops(-1, rt::LoopType::Yoyo);
    }
}

void GuideMask::Point(rt::Rect target, const std::string& text) {
    const rt::Rect screen = rt::CanvasBounds(Transform().WorldMatrix(), Transform().LocalRect());
    const rt::Vec2 centre{target.x + target.width / 2, target.y + target.height / 2};

    // A ring around an element of about square shape, a rounded frame around a long one.
    const float longSide = std::max(target.width, target.height);
    const float shortSide = std::min(target.width, target.height);
    const bool framed = longSide > kRingMostAspect * shortSide;
    if (rt::GameObject* r = ring.Get()) {
        r->SetActive(!framed);
        const float scale = std::max(0.55f, (longSide / 2 + 18) / kRingInnerRadius);
        r->Transform().SetLocalScale({scale, scale, 1});
        r->Transform().SetPosition({centre.x, centre.y, 0});
    }
    if (rt::GameObject* f = frame.Get()) {
        f->SetActive(framed);
        f->Transform().SetSizeDelta(
            {target.width + 2 * kFrameOutset, target.height + 2 * kFrameOutset});
        f->Transform().SetPosition({centre.x, centre.y, 0});
    }

    // The fingertip rests on the element's lower right, the hand below it; at the bottom of
    // the screen the hand comes from above, at its right edge from the left.
    float handBottom = target.y;
    float handTop = target.y + target.height;
    if (rt::GameObject* h = hand.Get()) {
        const rt::Vec2 tipFromCentre = FromCentre(kFingertip, kHandSize);
        const float reach = kHandSize.x - kFingertip.x;  // how far the hand lies right of the tip
        const bool fromLeft =
            centre.x + target.width * 0.2f + reach > screen.x + screen.width - kMargin;
        const float mirror = fromLeft ? -1.0f : 1.0f;
        const rt::Vec2 tip{centre.x + target.width * 0.2f * mirror,
                           centre.y - target.height * 0.2f};
        const bool fromAbove = tip.y - tipFromCentre.y - kHandSize.y / 2 < screen.y + kMargin;
        const float flip = fromAbove ? -1.0f : 1.0f;
        h->Transform().SetLocalScale({mirror, flip, 1});
        const rt::Vec2 at{tip.x - tipFromCentre.x * mirror, tip.y - tipFromCentre.y * flip};
        h->Transform().SetPosition({at.x, at.y, 0});
        handBottom = std::min(handBottom, at.y - kHandSize.y / 2);
        handTop = std::max(handTop, at.y + kHandSize.y / 2);
    }

    rt::GameObject* b = bubble.Get();
    if (!b) return;
    b->SetActive(!text.empty());
    if (text.empty()) return;
    if (rt::Text* t = words.Get()) t->SetText(text);
    // Where the bubble goes: above the element (and the hand) with its tail down; else
    // beside it, on its left (mirrored, tail down at the right) or its right; else below it
    // and the hand, turned half round, reaching left, away from the hand.
    struct Place {
        rt::Vec2 tip;
        rt::Vec2 flip;  // the bubble picture's scale: -1 mirrors it on that axis
    };
    // Beside the element the tail's tip stands off by the bubble's width beyond it.
    const float beside = kMargin + kTailTip.x;
    const Place places[] = {
        {{centre.x, handTop + kMargin}, {1, 1}},
        {{target.x - beside, centre.y}, {-1, 1}},
        {{target.x + target.width + beside, centre.y}, {1, 1}},
        {{centre.x - target.width * 0.1f, handBottom - kMargin}, {-1, -1}},
    };
    const rt::Vec2 tailFromCentre = FromCentre(kTailTip, kBubbleSize);
    const auto centreFor = [&](const Place& p) {
        return rt::Vec2{p.tip.x - tailFromCentre.x * p.flip.x,
                        p.tip.y - tailFromCentre.y * p.flip.y};
    };
    const auto fits = [&](rt::Vec2 c) {
        return c.x - kBubbleSize.x / 2 >= screen.x + kMargin &&
               c.x + kBubbleSize.x / 2 <= screen.x + screen.width - kMargin &&
               c.y - kBubbleSize.y / 2 >= screen.y + kMargin &&
               c.y + kBubbleSize.y / 2 <= screen.y + screen.height - kMargin;
    };
    const Place* chosen = &places[std::size(places) - 1];
    for (const Place& p : places) {
        // Above and below may slide sideways to stay on the screen; beside may slide up or down.
        rt::Vec2 c = centreFor(p);
        if (p.flip.y > 0 && &p != &places[0]) {
            c.y = std::clamp(c.y, screen.y + kMargin + kBubbleSize.y / 2,
                             screen.y + screen.height - kMargin - kBubbleSize.y / 2);
        } else {
            c.x = std::clamp(c.x, screen.x + kMargin + kBubbleSize.x / 2,
                             screen.x + screen.width - kMargin - kBubbleSize.x / 2);
        }
        if (fits(c)) {
            chosen = &p;
            break;
        }
    }
    rt::Vec2 at = centreFor(*chosen);
    const float left = screen.x + kBubbleSize.x / 2 + kMargin;
    const float right = screen.x + screen.width - kBubbleSize.x / 2 - kMargin;
    const float bottom = screen.y + kBubbleSize.y / 2 + kMargin;
    const float top = screen.y + screen.height - kBubbleSize.y / 2 - kMargin;
    if (left <= right) at.x = std::clamp(at.x, left, right);
    if (bottom <= top) at.y = std::clamp(at.y, bottom, top);
    b->Transform().SetPosition({at.x, at.y, 0});
    if (rt::GameObject* back = bubbleBack.Get()) {
        back->Transform().SetLocalScale({chosen->flip.x, chosen->flip.y, 1});
    }
    // The text area lies towards the side away from the tail.
    if (rt::Text* t = words.Get()) {
        t->Transform().SetAnchoredPosition({0, kWordsRise * chosen->flip.y});
    }
}

}  // namespace bingo
