/*
 * Turns anchors, pivot and size into a local rectangle around the pivot and a transform into the
 * parent's space, working only from the parent rectangle passed in.
 */
#include "runtime/ui/UIPlacement.h"

#include "runtime/core/RectTransform.h"

namespace rt {

Placement PlaceInParent(const RectTransform& t, const Rect& parent) {
    const Vec2 aMin = t.AnchorMin(), aMax = t.AnchorMax(), pivot = t.Pivot();
    const Vec2 sizeDelta = t.SizeDelta();
    const Vec2 size{(aMax.x - aMin.x) * parent.width + sizeDelta.x,
                    (aMax.y - aMin.y) * parent.height + sizeDelta.y};
    // The pivot picks the point between the anchors: with anchors 0 and 1, pivot 0.5 and a parent
    // at x -50 of width 100, refX is 0.
    const float refX =
        Lerp(parent.x + aMin.x * parent.width, parent.x + aMax.x * parent.width, pivot.x);
    const float refY =
        Lerp(parent.y + aMin.y * parent.height, parent.y + aMax.y * parent.height, pivot.y);
    const Vec2 position = Vec2{refX, refY} + t.AnchoredPosition();
    const Vec3 scale = t.LocalScale();
    Placement p;
    p.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    p.local = Affine::Translate(position) * Affine::RotateDegrees(t.LocalRotation()) *
              Affine::Scale({scale.x, scale.y});
    return p;
}

}  // namespace rt
