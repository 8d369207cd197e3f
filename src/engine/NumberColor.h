// Text colour of an entry of the called-number board.
#pragma once

#include <cstdint>

namespace bingo {

enum class NumberColor { White, Red, Yellow, Green, Blue, Magenta };

// White until the number is lit; then its column's colour (B red, I yellow, N green, G blue,
// anything else magenta).
constexpr NumberColor NumberColorOf(int32_t number, bool lighten) {
    if (!lighten) return NumberColor::White;
    if (number >= 1 && number <= 15) return NumberColor::Red;
    if (number >= 16 && number <= 30) return NumberColor::Yellow;
    if (number >= 31 && number <= 45) return NumberColor::Green;
    if (number >= 46 && number <= 60) return NumberColor::Blue;
    return NumberColor::Magenta;
}

}  // namespace bingo
