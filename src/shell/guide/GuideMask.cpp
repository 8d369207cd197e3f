#include "shell/guide/GuideMask.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/TweenShortcuts.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/UIElementList.h"

namespace bingo {
namespace {

constexpr float kMargin = 12;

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
    rt::Rect handRect{centre.x, centre.y, 0, 0};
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
        handRect = {at.x - kHandSize.x / 2, at.y - kHandSize.y / 2, kHandSize.x, kHandSize.y};
    }

    rt::GameObject* b = bubble.Get();
    if (!b) return;
    b->SetActive(!text.empty());
    if (text.empty()) return;
    if (rt::Text* t = words.Get()) t->SetText(text);
    // Where the bubble goes: above the element (and the hand) with its tail down; else
    // beside it, on its left (mirrored, tail down at the right) or its right; else the narrower
    // bubble beside it, its tail pointing at it from the side; else below it and the hand,
    // turned half round, reaching left, away from the hand.
    struct Place {
        rt::Vec2 tip;
        rt::Vec2 flip;              // the bubble picture's scale: -1 mirrors it on that axis
        bool side = false;          // the narrower bubble
        bool slidesUpDown = false;  // beside the element; else it slides sideways
    };
    // Beside the element the wide bubble's tail tip stands off by the bubble's width beyond
    // it; the narrower one's points at it from the side.
    const float beside = kMargin + kTailTip.x;
    const Place places[] = {
        {{centre.x, handTop + kMargin}, {1, 1}},
        {{target.x - beside, centre.y}, {-1, 1}, false, true},
        {{target.x + target.width + beside, centre.y}, {1, 1}, false, true},
        {{target.x - kMargin, centre.y}, {1, 1}, true, true},
        {{target.x + target.width + kMargin, centre.y}, {-1, 1}, true, true},
        {{centre.x - target.width * 0.1f, handBottom - kMargin}, {-1, -1}},
    };
    const auto sizeOf = [](const Place& p) { return p.side ? kSideBubbleSize : kBubbleSize; };
    const auto centreFor = [&](const Place& p) {
        const rt::Vec2 tail = FromCentre(p.side ? kSideTailTip : kTailTip, sizeOf(p));
        return rt::Vec2{p.tip.x - tail.x * p.flip.x, p.tip.y - tail.y * p.flip.y};
    };
    const auto fits = [&](rt::Vec2 c, rt::Vec2 size) {
        return c.x - size.x / 2 >= screen.x + kMargin &&
               c.x + size.x / 2 <= screen.x + screen.width - kMargin &&
               c.y - size.y / 2 >= screen.y + kMargin &&
               c.y + size.y / 2 <= screen.y + screen.height - kMargin;
    };
    const auto clear = [](rt::Vec2 c, rt::Vec2 size, const rt::Rect& r) {
        return c.x + size.x / 2 <= r.x || c.x - size.x / 2 >= r.x + r.width ||
               c.y + size.y / 2 <= r.y || c.y - size.y / 2 >= r.y + r.height;
    };
    const Place* chosen = &places[std::size(places) - 1];
    rt::Vec2 at = centreFor(*chosen);
    for (const Place& p : places) {
        const rt::Vec2 size = sizeOf(p);
        const rt::Vec2 placed = centreFor(p);
        rt::Vec2 c = placed;
        if (p.slidesUpDown) {
            c.y = std::clamp(c.y, screen.y + kMargin + size.y / 2,
                             screen.y + screen.height - kMargin - size.y / 2);
        } else {
            c.x = std::clamp(c.x, screen.x + kMargin + size.x / 2,
                             screen.x + screen.width - kMargin - size.x / 2);
        }
        if (!fits(c, size)) continue;
        if (p.side) {
            // The side tail must still point at the element, and the bubble keep off the hand.
            const float tipY = p.tip.y + (c.y - placed.y);
            if (tipY < target.y || tipY > target.y + target.height) continue;
            if (!clear(c, size, handRect)) continue;
        }
        chosen = &p;
        at = c;
        break;
    }
    const rt::Vec2 size = sizeOf(*chosen);
    const float left = screen.x + size.x / 2 + kMargin;
    const float right = screen.x + screen.width - size.x / 2 - kMargin;
    const float bottom = screen.y + size.y / 2 + kMargin;
    const float top = screen.y + screen.height - size.y / 2 - kMargin;
    if (left <= right) at.x = std::clamp(at.x, left, right);
    if (bottom <= top) at.y = std::clamp(at.y, bottom, top);
    b->Transform().SetSizeDelta(size);
    b->Transform().SetPosition({at.x, at.y, 0});
    for (const auto& [handle, shown] :
         {std::pair{bubbleBack, !chosen->side}, std::pair{bubbleSideBack, chosen->side}}) {
        if (rt::GameObject* back = handle.Get()) {
            back->SetActive(shown);
            back->Transform().SetLocalScale({chosen->flip.x, chosen->flip.y, 1});
        }
    }
    // The text area lies towards the side away from the tail.
    if (rt::Text* t = words.Get()) {
        t->Transform().SetSizeDelta(chosen->side ? kSideWordsSize : kWordsSize);
        t->Transform().SetAnchoredPosition(chosen->side
                                               ? rt::Vec2{kSideWordsAt.x * chosen->flip.x, 0}
                                               : rt::Vec2{0, kWordsAt.y * chosen->flip.y});
    }
}

}  // namespace bingo
