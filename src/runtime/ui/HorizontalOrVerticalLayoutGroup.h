// Children in a row or a column with spacing; optionally the group sets their sizes (control
// child size) and shares out spare room (force expand), as the familiar UI layouts do.
#pragma once

#include "runtime/ui/LayoutGroup.h"

namespace rt {

// Serves rows and columns with one implementation; the derived classes differ just in the flag
// they pass to the constructor. The setters store values that the next layout pass reads.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandWidth(bool on) { forceExpand_[0] = on; }
    void SetChildForceExpandHeight(bool on) { forceExpand_[1] = on; }
    bool ChildControlWidth() const { return controlSize_[0]; }
    bool ChildControlHeight() const { return controlSize_[1]; }
    void SetChildControlWidth(bool on) { controlSize_[0] = on; }
    void SetChildControlHeight(bool on) { controlSize_[1] = on; }
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool on) { reverse_ = on; }

    void SetLayout(int axis) override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    Totals CalculateLayoutInput(int axis) override;

  private:
    // What one child asks for on one axis; flexible is a weight for sharing surplus, not a length.
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    ChildSizes GetChildSizes(RectTransform& child, int axis) const;

    // Set at construction and without a setter: true stacks children along axis 1, false along
    // axis 0.
    bool vertical_;
    float spacing_ = 0;
    // Indexed by axis, 0 for width and 1 for height, as is controlSize_.
    bool forceExpand_[2] = {true, true};
    // When off, the group positions a child without resizing it, and the child's current size
    // enters the totals.
    bool controlSize_[2] = {true, true};
    // Affects placement along the main axis alone.
    bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace rt
