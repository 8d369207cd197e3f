// The base of the layout groups: places the active children of its object inside its
// rectangle less the padding, aligned by the child alignment. Layouts are computed before
// each draw and each raycast, so children added or resized are placed on the next one.
#pragma once

#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/ui/ILayoutElement.h"
#include "runtime/ui/TextAnchor.h"

namespace rt {

class RectTransform;

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement {
  public:
    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

    // Places the children along one axis (0 = horizontal, 1 = vertical). Horizontal first:
    // heights of wrapped texts depend on their widths.
    virtual void SetLayout(int axis) = 0;

    float MinSize(int axis) override;
    float PreferredSize(int axis) override;
    float FlexibleSize(int axis) override;

  protected:
    // Totals per axis: minimum, preferred and flexible size of the group's content.
    struct Totals {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    virtual Totals CalculateLayoutInput(int axis) = 0;

    // The children the group places, in sibling order.
    std::vector<RectTransform*> RectChildren() const;
    float AlignmentOnAxis(int axis) const;
    // Start of a block of the given size, aligned inside the padded rectangle.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child at `pos` from the left / top edge, with or without setting its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace rt
