/*
 * Decodes and encodes UTF-8 and splits text into grapheme clusters in one forward pass. Characters
 * reads a code point, gets its break class from the sorted range tables, and asks BreaksBefore
 * whether a cluster ends in front of it, given a Context that sums up the code points already
 * passed. The Context is updated only after that question, because it must describe the text
 * before the boundary. A byte that cannot be decoded becomes kInvalid, which the lookups handle
 * before they touch a table.
 */
#include "runtime/core/UnicodeText.h"

#include <algorithm>

#include "runtime/core/UnicodeTables.h"

namespace rt {
namespace {

using unicode::Break;

// Finds the first range that starts after c, so only the range before it can hold c. This needs
// ranges sorted by first and not overlapping. If that first range is begin(), c lies below the
// whole table and there is no previous one to look at.
bool InRanges(std::span<const unicode::CodeRange> ranges, char32_t c) {
    const auto it =
        std::upper_bound(ranges.begin(), ranges.end(), c,
                         [](char32_t v, const unicode::CodeRange& r) { return v < r.first; });
    return it != ranges.begin() && c <= std::prev(it)->last;
}

Break BreakOf(char32_t c) {
    // Counting as Control makes an invalid byte break on both sides, so it never joins a
    // neighbour.
    if (c == UnicodeText::kInvalid) return Break::Control;
    // Hangul syllables: every 28th from U+AC00 has no final consonant.
    if (c >= 0xAC00 && c <= 0xD7A3) return (c - 0xAC00) % 28 == 0 ? Break::LV : Break::LVT;
    const auto ranges = unicode::kBreaks;
    const auto it =
        std::upper_bound(ranges.begin(), ranges.end(), c,
                         [](char32_t v, const unicode::BreakRange& r) { return v < r.first; });
    if (it == ranges.begin() || c > std::prev(it)->last) return Break::Other;
    return std::prev(it)->kind;
}

bool IsPictographic(char32_t c) {
    return c != UnicodeText::kInvalid && InRanges(unicode::kPictographic, c);
}

bool IsControlBreak(Break b) {
    return b == Break::Control || b == Break::CR || b == Break::LF;
}

// What the rules need to know of the text before a boundary.
struct Context {
    Break previous = Break::Other;
    // The text so far ends in a pictograph and extenders (GB11), or in those and a joiner.
    bool afterPictograph = false;
    bool afterPictographJoiner = false;
    int regionalIndicators = 0;  // regional indicators that end the text so far
};

// Whether the text may break before a character of class `next` (the rules of UAX #29).
bool BreaksBefore(const Context& before, Break next, bool pictographic) {
    const Break prev = before.previous;
    // Must come before the control rule, which would split the CR LF pair.
    if (prev == Break::CR && next == Break::LF) return false;       // GB3
    // Must come before the joining rules below: an accent after a line feed starts its own
    // character.
    if (IsControlBreak(prev) || IsControlBreak(next)) return true;  // GB4, GB5
    if (prev == Break::L &&
        (next == Break::L || next == Break::V || next == Break::LV || next == Break::LVT)) {
        return false;  // GB6
    }
    if ((prev == Break::LV || prev == Break::V) && (next == Break::V || next == Break::T)) {
        return false;  // GB7
    }
    if ((prev == Break::LVT || prev == Break::T) && next == Break::T) return false;  // GB8
    if (next == Break::Extend || next == Break::ZWJ) return false;                   // GB9
    if (next == Break::SpacingMark) return false;                                    // GB9a
    if (prev == Break::Prepend) return false;                                        // GB9b
    if (before.afterPictographJoiner && pictographic) return false;                  // GB11
    if (prev == Break::RegionalIndicator && next == Break::RegionalIndicator) {
        // The count leaves out the next character. With four indicators in a row it is 1, 2 and 3
        // at the inner boundaries, so the only break is before the third.
        return before.regionalIndicators % 2 == 0;  // GB12, GB13: flags are pairs
    }
    return true;  // GB999
}

}  // namespace

UnicodeText::CodePoint UnicodeText::Read(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80) return {first, 1};
    size_t length = 0;
    char32_t value = 0, least = 0;
    // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 only values past
    // U+10FFFF.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2, value = first & 0x1F, least = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3, value = first & 0x0F, least = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4, value = first & 0x07, least = 0x10000;
    } else {
        return {kInvalid, 1};
    }
    if (text.size() - at < length) return {kInvalid, 1};
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {kInvalid, 1};
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // The bytes E0 80 80 decode to 0, below the least value 0x800 for three bytes, and are refused
    // as overlong.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {kInvalid, 1};
    }
    return {value, length};
}

void UnicodeText::Append(std::string& text, char32_t value) {
    const auto put = [&](char32_t bits) { text.push_back(static_cast<char>(bits)); };
    if (value < 0x80) {
        put(value);
    } else if (value < 0x800) {
        put(0xC0 | (value >> 6));
        put(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        // U+20AC becomes E2 82 AC.
        put(0xE0 | (value >> 12));
        put(0x80 | ((value >> 6) & 0x3F));
        put(0x80 | (value & 0x3F));
    } else {
        put(0xF0 | (value >> 18));
        put(0x80 | ((value >> 12) & 0x3F));
        put(0x80 | ((value >> 6) & 0x3F));
        put(0x80 | (value & 0x3F));
    }
}

// The views point into the caller's bytes, so those must outlive the result. Empty text gives an
// empty vector.
std::vector<std::string_view> UnicodeText::Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    Context context;
    size_t start = 0;
    for (size_t at = 0; at < text.size();) {
        const CodePoint c = Read(text, at);
        const Break kind = BreakOf(c.value);
        const bool pictographic = IsPictographic(c.value);
        // Without the test on at, the fresh Context would report a break at the start and push an
        // empty piece.
        if (at > 0 && BreaksBefore(context, kind, pictographic)) {
            characters.push_back(text.substr(start, at - start));
            start = at;
        }
        // Both lines read afterPictograph before it is overwritten. A joiner clears it and sets
        // afterPictographJoiner for just the next code point.
        const bool extendsPictograph = context.afterPictograph && kind == Break::Extend;
        context.afterPictographJoiner = context.afterPictograph && kind == Break::ZWJ;
        context.afterPictograph = pictographic || extendsPictograph;
        context.regionalIndicators =
            kind == Break::RegionalIndicator ? context.regionalIndicators + 1 : 0;
        context.previous = kind;
        at += c.length;
    }
    // The last character has no boundary after it, so the loop never pushes it.
    if (start < text.size()) characters.push_back(text.substr(start));
    return characters;
}

size_t UnicodeText::CharacterCount(std::string_view text) {
    return Characters(text).size();
}

bool UnicodeText::IsWhiteSpace(char32_t c) {
    return c != kInvalid && InRanges(unicode::kSpaces, c);
}

// Unlike the other property tests, this one answers true for kInvalid.
bool UnicodeText::IsControl(char32_t c) {
    return IsControlBreak(BreakOf(c));
}

bool UnicodeText::IsDefaultIgnorable(char32_t c) {
    return c != kInvalid && InRanges(unicode::kIgnorable, c);
}

bool UnicodeText::IsPrivateOrNoncharacter(char32_t c) {
    if (c == kInvalid) return false;
    const bool privateUse = (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000;
    // The mask ignores the lowest bit and the plane, so U+1FFFE and U+1FFFF both match.
    const bool noncharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
    return privateUse || noncharacter;
}

}  // namespace rt
