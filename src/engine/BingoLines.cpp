/*
 * Translates a line's text key into its index by adding the digit to the first index of its group:
 * "row3" gives 5 + 3 = 8. Matching is exact, case included.
 */
#include "engine/BingoLines.h"

namespace bingo {
namespace {

// "row"/"col" followed by one digit 0 to 4; -1 for anything else.
int32_t LineDigit(std::string_view key, std::string_view prefix) {
    // The length test comes first, so back() never sees an empty key and "col12" is refused.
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

}  // namespace bingo
