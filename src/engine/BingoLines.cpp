#include "engine/BingoLines.h"

namespace bingo {
namespace {

constexpr int32_t LayoutPosition(int32_t col, int32_t row) {
    return col + 5 * row;
}

// "row"/"col" followed by one digit 0 to 4; -1 for anything else.
int32_t LineDigit(std::string_view key, std::string_view prefix) {
    if (key.size() != prefix.size() + 1 || key.substr(0, prefix.size()) != prefix) return -1;
    const char digit = key.back();
    return digit >= '0' && digit <= '4' ? digit - '0' : -1;
}

}  // namespace

int32_t BingoLines::IndexOf(std::string_view key) {
    if (const int32_t n = LineDigit(key, "col"); n >= 0) return kFirstCol + n;
    if (const int32_t n = LineDigit(key, "row"); n >= 0) return kFirstRow + n;
    if (key == "line1") return kLine1;
    if (key == "line2") return kLine2;
    if (key == "corner") return kCorner;
    return -1;
}

LinePositions BingoLines::PositionsOf(int32_t line) {
    if (line >= kFirstCol && line < kFirstRow) {
        const int32_t n = line - kFirstCol;
        return {5 * n + 4, 5 * n + 3, 5 * n + 2, 5 * n + 1, 5 * n};
    }
    if (line >= kFirstRow && line < kLine1) {
        const int32_t n = line - kFirstRow;
        return {n, n + 5, n + 10, n + 15, n + 20};
    }
    if (line == kLine1) return {24, 18, 12, 6, 0};
    if (line == kLine2) return {4, 8, 12, 16, 20};
    if (line == kCorner) return {4, 24, 0, 20};
    return {};
}

LinePositions BingoLines::NumberOrderOf(int32_t line) {
    LinePositions cells;
    if (line >= kFirstCol && line < kFirstRow) {
        for (int32_t row = 0; row < 5; ++row) cells.push_back(LayoutPosition(line, row));
    } else if (line >= kFirstRow && line < kLine1) {
        for (int32_t col = 0; col < 5; ++col)
            cells.push_back(LayoutPosition(col, line - kFirstRow));
    } else if (line == kLine1) {
        for (int32_t i = 0; i < 5; ++i) cells.push_back(LayoutPosition(i, i));
    } else if (line == kLine2) {
        for (int32_t i = 0; i < 5; ++i) cells.push_back(LayoutPosition(4 - i, i));
    } else if (line == kCorner) {
        cells = {LayoutPosition(0, 0), LayoutPosition(0, 4), LayoutPosition(4, 0),
                 LayoutPosition(4, 4)};
    }
    return cells;
}

}  // namespace bingo
