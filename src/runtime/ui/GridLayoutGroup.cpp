/*
 * Sizes and places children in a grid of equal cells, in two passes. CalculateLayoutInput turns
 * the child count and the constraint into a number of columns or rows, and that number into the
 * size the group asks for. SetLayout(0) gives the children their cell size; SetLayout(1) works out
 * columns and rows from the current rectangle and positions the children on both axes. Width has
 * to be settled before height, because a flexible grid derives its row count from the width it
 * has.
 */
#include "runtime/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "runtime/core/RectTransform.h"

namespace rt {
namespace {

// Rounds up, so a partly filled last row or column counts: 7 children at 3 per row give (7 + 2) /
// 3 = 3 rows.
int CeilDiv(int count, int per) {
    return per <= 0 ? count : (count + per - 1) / per;
}

}  // namespace

LayoutGroup::Totals GridLayoutGroup::CalculateLayoutInput(int axis) {
    const int count = static_cast<int>(RectChildren().size());
    if (axis == 0) {
        int minColumns = 0, preferredColumns = 0;
        if (constraint_ == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(count, constraintCount_);
        } else {
            // A flexible grid can shrink to one column but prefers a near-square shape: 10
            // children give ceil(3.16) = 4 columns.
            minColumns = 1;
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        // Each column brings a gap with it, so one gap is taken off at the end: 3 columns of 100
        // with spacing 10 and padding 20 give 20 + 330 - 10 = 340.
        const auto width = [this](int columns) {
            return padding_.Horizontal() +
                   (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
        };
        return {width(minColumns), width(preferredColumns), -1};
    }
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // The 0.001 keeps an exact fit from rounding down: width 340 in the example above gives
        // 330 / 110 = 3 columns, not 2.
        const float width = Transform().LocalRect().width;
        const int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - padding_.Horizontal() + spacing_.x + 0.001f) /
                                           (cellSize_.x + spacing_.x))));
        minRows = CeilDiv(count, cellCountX);
    }
    const float height =
        padding_.Vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    return {height, height, -1};
}

void GridLayoutGroup::SetLayout(int axis) {
    const auto children = RectChildren();
    if (axis == 0) {
        // Sizes first, so that what the cells hold can lay itself out in the vertical pass.
        for (RectTransform* child : children) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    // Both coordinates are set in this pass, since the arrangement can depend on width and height
    // together.
    const Rect rect = Transform().LocalRect();
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        if (count > cellCountX) cellCountY = CeilDiv(count, cellCountX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) cellCountX = CeilDiv(count, cellCountY);
    } else {
        const auto fit = [](float space, float padding, float cell, float spacing) {
            if (cell + spacing <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((space - padding + spacing + 0.001f) /
                                                           (cell + spacing))));
        };
        cellCountX = fit(rect.width, padding_.Horizontal(), cellSize_.x, spacing_.x);
        cellCountY = fit(rect.height, padding_.Vertical(), cellSize_.y, spacing_.y);
    }
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis = 0, actualX = 0, actualY = 0;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts the columns really used, so that two children in a row with room for five are
        // aligned as a block of two.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, CeilDiv(count, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, CeilDiv(count, cellsPerMainAxis));
    }
    // Size of the used block without padding: n cells have n - 1 gaps between them.
    const Vec2 required{
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    const Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = 0, y = 0;
        if (startAxis_ == Axis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors inside the used block, not the available one: with actualX = 3, the first child
        // goes to column 2 and the third to column 0.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                          cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y),
                          cellSize_.y);
    }
}

}  // namespace rt
