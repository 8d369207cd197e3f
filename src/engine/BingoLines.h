// The 13 bingo lines of a card: their keys in the round's fixed order, the cells each covers,
// and the two cell orders the game reads them in. Lines are named by their index in kKeys.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/FixedList.h"

namespace bingo {

using LineList = FixedList<int32_t, 13>;
using LinePositions = FixedList<int32_t, 5>;

namespace lines_detail {

// Lines 0-4 are "col0"-"col4", 5-9 "row0"-"row4", then "line1", "line2" and "corner".
constexpr int32_t kLineCount = 13;
constexpr int32_t LayoutPosition(int32_t col, int32_t row) {
    return col + 5 * row;
}

constexpr std::array<LinePositions, kLineCount> MakePositions() {
    std::array<LinePositions, kLineCount> all{};
    for (int32_t n = 0; n < 5; ++n) {
        all[static_cast<size_t>(n)] = {5 * n + 4, 5 * n + 3, 5 * n + 2, 5 * n + 1, 5 * n};
        all[static_cast<size_t>(5 + n)] = {n, n + 5, n + 10, n + 15, n + 20};
    }
    all[10] = {24, 18, 12, 6, 0};
    all[11] = {4, 8, 12, 16, 20};
    all[12] = {4, 24, 0, 20};
    return all;
}
constexpr std::array<uint32_t, kLineCount> MakeMasks() {
    std::array<uint32_t, kLineCount> masks{};
    const auto positions = MakePositions();
    for (size_t line = 0; line < kLineCount; ++line) {
        for (int32_t q : positions[line]) masks[line] |= 1u << q;
    }
    return masks;
}
constexpr std::array<LinePositions, kLineCount> MakeNumberOrder() {
    std::array<LinePositions, kLineCount> all{};
    for (int32_t n = 0; n < 5; ++n) {
        for (int32_t i = 0; i < 5; ++i) {
            all[static_cast<size_t>(n)].push_back(LayoutPosition(n, i));
            all[static_cast<size_t>(5 + n)].push_back(LayoutPosition(i, n));
        }
    }
    all[10] = {LayoutPosition(0, 0), LayoutPosition(1, 1), LayoutPosition(2, 2),
               LayoutPosition(3, 3), LayoutPosition(4, 4)};
    all[11] = {LayoutPosition(4, 0), LayoutPosition(3, 1), LayoutPosition(2, 2),
               LayoutPosition(1, 3), LayoutPosition(0, 4)};
    all[12] = {LayoutPosition(0, 0), LayoutPosition(0, 4), LayoutPosition(4, 0),
               LayoutPosition(4, 4)};
    return all;
}

}  // namespace lines_detail

class BingoLines {
  public:
    static constexpr int32_t kCount = 13;
    static constexpr int32_t kFirstCol = 0;
    static constexpr int32_t kFirstRow = 5;
    static constexpr int32_t kLine1 = 10;
    static constexpr int32_t kLine2 = 11;
    static constexpr int32_t kCorner = 12;

    // The round's BingoTypes, in order.
    static constexpr std::array<std::string_view, kCount> kKeys = {
        "col0", "col1", "col2", "col3",  "col4",  "row0",  "row1",
        "row2", "row3", "row4", "line1", "line2", "corner"};

    // The line's index in kKeys, or -1 for any other text.
    static int32_t IndexOf(std::string_view key);

    // The lines whose cells are all in daubed (a bit set over line positions), as a bit set
    // over line indexes. A column is five neighbouring bits and a row every fifth bit, so all
    // ten are tested at once.
    static constexpr uint32_t CompletedLines(uint32_t daubed) {
        const uint32_t runsOfFive =
            daubed & (daubed >> 1) & (daubed >> 2) & (daubed >> 3) & (daubed >> 4);
        const uint32_t columns = (runsOfFive & 1u) | ((runsOfFive >> 4) & 2u) |
                                 ((runsOfFive >> 8) & 4u) | ((runsOfFive >> 12) & 8u) |
                                 ((runsOfFive >> 16) & 16u);
        const uint32_t rows =
            daubed & (daubed >> 5) & (daubed >> 10) & (daubed >> 15) & (daubed >> 20) & 31u;
        return (columns << kFirstCol) | (rows << kFirstRow) | CompletedOthers(daubed);
    }

    // Of those, the two diagonals and the corners alone.
    static constexpr uint32_t CompletedOthers(uint32_t daubed) {
        auto has = [daubed](int32_t line) {
            return (daubed & kMasks[static_cast<size_t>(line)]) == kMasks[static_cast<size_t>(line)]
                       ? 1u
                       : 0u;
        };
        return (has(kLine1) << kLine1) | (has(kLine2) << kLine2) | (has(kCorner) << kCorner);
    }

    // The line's cells as line positions (col x 5 + row), in the order the rocket daubs them;
    // empty for an index outside 0 to 12.
    static constexpr const LinePositions& PositionsOf(int32_t line) {
        return IsLine(line) ? kPositions[static_cast<size_t>(line)] : kNoPositions;
    }
    // The same cells as a bit set over line positions.
    static constexpr uint32_t MaskOf(int32_t line) {
        return IsLine(line) ? kMasks[static_cast<size_t>(line)] : 0u;
    }
    // The line's cells as layout positions (col + 5 x row), in the order the line's numbers
    // are read (corner: top-left, bottom-left, top-right, bottom-right).
    static constexpr const LinePositions& NumberOrderOf(int32_t line) {
        return IsLine(line) ? kNumberOrder[static_cast<size_t>(line)] : kNoPositions;
    }

  private:
    static constexpr bool IsLine(int32_t line) { return line >= 0 && line < kCount; }
    static constexpr LinePositions kNoPositions{};
    static constexpr std::array<LinePositions, kCount> kPositions = lines_detail::MakePositions();
    static constexpr std::array<uint32_t, kCount> kMasks = lines_detail::MakeMasks();
    static constexpr std::array<LinePositions, kCount> kNumberOrder =
        lines_detail::MakeNumberOrder();
};

}  // namespace bingo
