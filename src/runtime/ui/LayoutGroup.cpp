/*
 * Answers size queries from the totals a derived group calculates, and supplies the steps its
 * SetLayout builds on. RectChildren picks the children, StartOffset finds where their block
 * begins, and SetChildAlongAxis writes position and size into each child.
 */
#include "runtime/ui/LayoutGroup.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/RectTransform.h"
#include "runtime/ui/LayoutUtility.h"

namespace rt {

float LayoutGroup::MinSize(int axis) {
    // Calculated afresh on each query, so nothing cached can go stale.
    return CalculateLayoutInput(axis).min;
}

float LayoutGroup::PreferredSize(int axis) {
    return CalculateLayoutInput(axis).preferred;
}

float LayoutGroup::FlexibleSize(int axis) {
    return CalculateLayoutInput(axis).flexible;
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    const GameObject& owner = GetGameObject();
    children.reserve(owner.ChildCount());
    for (size_t i = 0; i < owner.ChildCount(); ++i) {
        GameObject& child = owner.Child(i);
        if (child.IsDestroyRequested() || LayoutUtility::IgnoresLayout(child)) continue;
        children.push_back(&child.Transform());
    }
    return children;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment_)
                     : VerticalFractionFromTop(childAlignment_);
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const Rect rect = Transform().LocalRect();
    const float available = axis == 0 ? rect.width : rect.height;
    // Negative when the content is too large; the alignment fraction then shares out the overflow.
    // With width 200, padding 10 on each side and content 100, the surplus is 80, and a fraction
    // of 0.5 starts the block at 50.
    const float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // With both anchors on the parent's top left corner, the size delta is the child's full size.
    child.SetAnchors({0, 1}, {0, 1});
    Vec2 sizeDelta = child.SizeDelta();
    Vec2 anchored = child.AnchoredPosition();
    const Vec2 pivot = child.Pivot();
    if (axis == 0) {
        sizeDelta.x = size;
        anchored.x = pos + size * pivot.x;
    } else {
        sizeDelta.y = size;
        // Positions grow upwards, so the distance from the top is negated: pos 10, size 40 and
        // pivot 0.5 give -30.
        anchored.y = -pos - size * (1 - pivot.y);
    }
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    child.SetAnchors({0, 1}, {0, 1});
    const Vec2 sizeDelta = child.SizeDelta();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? sizeDelta.x : sizeDelta.y);
}

}  // namespace rt
