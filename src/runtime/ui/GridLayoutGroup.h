// Children in a grid of equal cells, filled from a start corner along a start axis, with an
// optional fixed number of columns or rows.
#pragma once

#include "runtime/core/Math.h"
#include "runtime/ui/LayoutGroup.h"

namespace rt {

// The setters just store their values; the next layout pass reads them.
class GridLayoutGroup : public LayoutGroup {
  public:
    // The order matters: SetLayout takes the value modulo 2 as right and the value divided by 2 as
    // lower, so LowerRight (3) gives 1 and 1.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size) { cellSize_ = size; }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing) { spacing_ = spacing; }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { startCorner_ = corner; }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { startAxis_ = axis; }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { constraint_ = constraint; }
    int ConstraintCount() const { return constraintCount_; }
    // Kept at 1 or more, because the layout divides by this count.
    void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

    void SetLayout(int axis) override;

  protected:
    // Minimum and preferred height are equal, and the flexible size is -1 on both axes.
    Totals CalculateLayoutInput(int axis) override;

  private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    // Columns or rows, depending on constraint_; a flexible grid ignores it.
    int constraintCount_ = 2;
};

}  // namespace rt
