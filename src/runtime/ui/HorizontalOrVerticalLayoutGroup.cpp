/*
 * Lines children up along a main axis and fits each one separately across the other. GetChildSizes
 * supplies the minimum, preferred and flexible size of a child to both passes, so measuring and
 * placing agree. CalculateLayoutInput adds these up along the main axis and takes the largest
 * across it. SetLayout then compares the totals with the real size, to shrink children towards
 * their minimum or to hand out the surplus.
 */
#include "runtime/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/RectTransform.h"
#include "runtime/ui/LayoutUtility.h"

namespace rt {
namespace {

float AxisOf(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    RectTransform& child, int axis) const {
    ChildSizes sizes;
    // A child whose size the group doesn't control counts with its present size as both minimum
    // and preferred, so it has no range to shrink in.
    if (!controlSize_[axis]) {
        sizes.min = AxisOf(child.SizeDelta(), axis);
        sizes.preferred = sizes.min;
    } else {
        GameObject& object = child.Owner();
        sizes.min = LayoutUtility::GetMinSize(object, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(object, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(object, axis);
    }
    // Force expand gives a child a share of at least 1, and a larger share of its own is kept.
    if (forceExpand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutGroup::Totals HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    const float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
    Totals totals{padding, padding, 0};
    // True when the axis runs across the line of children: width for a vertical group, height for
    // a horizontal one.
    const bool alongOtherAxis = vertical_ != (axis == 1);
    const auto children = RectChildren();
    for (RectTransform* child : children) {
        const ChildSizes s = GetChildSizes(*child, axis);
        if (alongOtherAxis) {
            totals.min = std::max(s.min + padding, totals.min);
            totals.preferred = std::max(s.preferred + padding, totals.preferred);
            totals.flexible = std::max(s.flexible, totals.flexible);
        } else {
            totals.min += s.min + spacing_;
            totals.preferred += s.preferred + spacing_;
            totals.flexible += s.flexible;
        }
    }
    // The loop added a gap after every child, including the last. An empty group added none, so
    // nothing is taken off.
    if (!alongOtherAxis && !children.empty()) {
        totals.min -= spacing_;
        totals.preferred -= spacing_;
    }
    totals.preferred = std::max(totals.min, totals.preferred);
    return totals;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    auto children = RectChildren();
    if (children.empty()) return;
    const Rect rect = Transform().LocalRect();
    const float size = axis == 0 ? rect.width : rect.height;
    const bool alongOtherAxis = vertical_ != (axis == 1);
    const float alignment = AlignmentOnAxis(axis);

    if (alongOtherAxis) {
        const float innerSize = size - (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
        for (RectTransform* child : children) {
            const ChildSizes s = GetChildSizes(*child, axis);
            // A flexible child fills the inner size, another stops at its preferred size. With 180
            // inside, minimum 50 and preferred 120, that gives 180 or 120.
            const float required =
                std::clamp(innerSize, s.min, s.flexible > 0 ? std::max(size, s.min) : s.preferred);
            const float start = StartOffset(axis, required);
            if (controlSize_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its cell: a 100 wide child in a
                // 180 cell at alignment 0.5 moves by 40.
                const float offsetInCell =
                    (required - AxisOf(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    // Reverses the local list, so positions change but the child order in the hierarchy doesn't.
    if (reverse_) std::reverse(children.begin(), children.end());
    const Totals totals = CalculateLayoutInput(axis);
    float pos = axis == 0 ? padding_.left : padding_.top;
    float flexibleMultiplier = 0;
    const float surplus = size - totals.preferred;
    if (surplus > 0) {
        // Nobody takes the surplus, so the children move as one block by the group's alignment.
        if (totals.flexible == 0) {
            pos = StartOffset(
                axis, totals.preferred - (axis == 0 ? padding_.Horizontal() : padding_.Vertical()));
        } else if (totals.flexible > 0) {
            // Surplus per unit of flexible size: 200 spare over a total of 2 adds 100 to a child
            // with flexible size 1.
            flexibleMultiplier = surplus / totals.flexible;
        }
    }
    // 0 puts children at their minimum, 1 at their preferred size. With totals of 100 and 300 and
    // a size of 200 it is 0.5, so a child ranging from 40 to 120 gets 80. The test avoids dividing
    // by zero when the totals are equal.
    float minMaxLerp = 0;
    if (totals.min != totals.preferred) {
        minMaxLerp = std::clamp((size - totals.min) / (totals.preferred - totals.min), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        const ChildSizes s = GetChildSizes(*child, axis);
        const float childSize =
            Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (controlSize_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - AxisOf(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        pos += childSize + spacing_;
    }
}

}  // namespace rt
