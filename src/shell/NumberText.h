// Amounts in short: the form of the stage cards ("123.5K" with a coloured letter) and a compact
// form for counters that must fit a well. Grouped thousands are UT_Helper::FormatThousands.
#pragma once

#include <cstdint>
#include <string>

namespace bingo {

// The short form: grouped up to 100,000; above that thousands, millions or billions with one
// optional decimal and a coloured letter (yellow K, green M, blue B) as rich-text tags.
std::string ShortNumber(uint64_t value);

// The amount divided by the unit of `step` (1: K, 2: M, 3: B, 4: T, 5: Qa, 6: Qi) with one
// optional decimal, truncated so that it never reads more than it is, and the unit's letters;
// step 0 is the grouped amount. Steps above 6 read as 6.
std::string CompactNumber(uint64_t value, int step);
inline constexpr int kCompactNumberSteps = 6;

}  // namespace bingo
