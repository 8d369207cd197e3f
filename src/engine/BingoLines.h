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

struct BingoLines {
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

    // The line's cells as line positions (col x 5 + row), in the order the rocket daubs them.
    static LinePositions PositionsOf(int32_t line);

    // The line's cells as layout positions (col + 5 x row), in the order the line's numbers
    // are read (corner: top-left, bottom-left, top-right, bottom-right).
    static LinePositions NumberOrderOf(int32_t line);
};

}  // namespace bingo
