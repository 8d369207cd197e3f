// Overrides of the sizes an object offers to layout groups: minimum, preferred and flexible
// per axis (negative: not overridden), or ignoring layout entirely.
#pragma once

#include "runtime/core/Behaviour.h"
#include "runtime/ui/ILayoutElement.h"

namespace rt {

// Stores per-axis size overrides, index 0 horizontal and 1 vertical, and hands them to
// LayoutUtility through the ILayoutElement interface. The named accessors and the axis-based
// overrides share the same arrays, and setters only store: a new value shows when a layout next
// asks for it.
class LayoutElement : public Behaviour, public ILayoutElement {
  public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on) { ignoreLayout_ = on; }

    float MinWidth() const { return min_[0]; }
    float MinHeight() const { return min_[1]; }
    float PreferredWidth() const { return preferred_[0]; }
    float PreferredHeight() const { return preferred_[1]; }
    float FlexibleWidth() const { return flexible_[0]; }
    float FlexibleHeight() const { return flexible_[1]; }
    void SetMinWidth(float v) { min_[0] = v; }
    void SetMinHeight(float v) { min_[1] = v; }
    void SetPreferredWidth(float v) { preferred_[0] = v; }
    void SetPreferredHeight(float v) { preferred_[1] = v; }
    void SetFlexibleWidth(float v) { flexible_[0] = v; }
    void SetFlexibleHeight(float v) { flexible_[1] = v; }
    void SetLayoutPriority(int priority) { priority_ = priority; }

    // The axis indexes a two-entry array unchecked, so it must be 0 or 1.
    float MinSize(int axis) override { return min_[axis]; }
    float PreferredSize(int axis) override { return preferred_[axis]; }
    float FlexibleSize(int axis) override { return flexible_[axis]; }
    int LayoutPriority() const override { return priority_; }

  private:
    bool ignoreLayout_ = false;
    // LayoutUtility passes over negative values, so a new element overrides nothing, and setting
    // -1 again withdraws an override.
    float min_[2] = {-1, -1};
    float preferred_[2] = {-1, -1};
    float flexible_[2] = {-1, -1};
    // Compared in LayoutUtility: preferred 50 at priority 1 beats 80 at priority 0.
    int priority_ = 1;
};

}  // namespace rt
