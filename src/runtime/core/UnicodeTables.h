// The Unicode character properties behind rt::UnicodeText, as sorted ranges of code points
// (UnicodeTables.cpp is made by tools/text/make_unicode_tables.pl).
#pragma once

#include <cstdint>
#include <span>

namespace rt::unicode {

// The grapheme cluster break classes of Unicode's text segmentation (UAX #29). Hangul
// syllables (LV and LVT) are not in the table: they are worked out from the code point.
enum class Break : uint8_t {
    Other,
    CR,
    LF,
    Control,
    Extend,
    ZWJ,
    RegionalIndicator,
    Prepend,
    SpacingMark,
    L,
    V,
    T,
    LV,
    LVT
};

struct BreakRange {
    char32_t first, last;
    Break kind;
};
struct CodeRange {
    char32_t first, last;
};

extern const std::span<const BreakRange> kBreaks;       // every class but Other, LV and LVT
extern const std::span<const CodeRange> kPictographic;  // Extended_Pictographic
extern const std::span<const CodeRange> kSpaces;        // White_Space
extern const std::span<const CodeRange> kIgnorable;     // Default_Ignorable_Code_Point

}  // namespace rt::unicode
