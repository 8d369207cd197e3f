// UTF-8 read strictly and split into the characters a reader sees (Unicode's extended grapheme
// clusters), with the character classes the text rules need.
#include "runtime/core/UnicodeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rt::UnicodeText;

// Copies the pieces into strings of their own, so that they can be compared with the expected
// lists and printed when they differ.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string_view character : UnicodeText::Characters(text))
        out.emplace_back(character);
    return out;
}

TEST(UnicodeText, CharactersAreWhatAReaderCounts) {
    // Four emoji of 4 bytes and three joiners of 3 bytes: 25 bytes that count as one character.
    const std::string family =
        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F"
        "\x91\xA7\xE2\x80\x8D\xF0\x9F\x91\xA6";  // man ZWJ woman ZWJ girl ZWJ boy
    // A flag is a pair of regional indicators. In a run of them the pairs are taken from the left,
    // so four give two flags and a third one is left on its own.
    const std::string france = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";
    const std::string germany = "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA";
    const std::string thumbDark = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";  // with a skin tone
    // The digit 1, variation selector U+FE0F and the enclosing keycap U+20E3.
    const std::string keycap = "1\xEF\xB8\x8F\xE2\x83\xA3";
    const std::string eAcute = "e\xCC\x81";
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> characters;
    };
    // Literals such as "a\xE2\x80\x8D" and "b" are written apart because a hex escape takes in
    // every hex digit that follows, and b is one. Stray bytes each come out as a character, so the
    // pieces together always give back the whole text.
    const Case cases[] = {
        {"nothing", "", {}},
        {"letters", "abc", {"a", "b", "c"}},
        {"a letter and its accent", eAcute + "x", {eAcute, "x"}},
        {"a family joined by zero-width joiners", family + "!", {family, "!"}},
        {"flags, two indicators each", france + germany, {france, germany}},
        {"a flag and a lone indicator", france + "\xF0\x9F\x87\xA9", {france, "\xF0\x9F\x87\xA9"}},
        {"a skin tone", thumbDark, {thumbDark}},
        {"a keycap", keycap, {keycap}},
        {"Hangul jamo",
         "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8",
         {"\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8"}},
        {"Hangul syllables", "\xED\x95\x9C\xEA\xB5\xAD", {"\xED\x95\x9C", "\xEA\xB5\xAD"}},
        {"Thai with a spacing vowel", "\xE0\xB8\x81\xE0\xB8\xB3", {"\xE0\xB8\x81\xE0\xB8\xB3"}},
        {"a line end", "a\r\nb", {"a", "\r\n", "b"}},
        {"a joiner after a letter",
         "a\xE2\x80\x8D"
         "b",
         {"a\xE2\x80\x8D", "b"}},
        {"stray continuation bytes",
         "a\x80\x80"
         "b",
         {"a", "\x80", "\x80", "b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Split(c.text), c.characters) << c.what;
        // The count is checked against the same lists, so it cannot drift from the splitting.
        EXPECT_EQ(UnicodeText::CharacterCount(c.text), c.characters.size()) << c.what;
    }
}

TEST(UnicodeText, CodePointsAreReadStrictly) {
    struct Case {
        std::string bytes;
        char32_t value;
        size_t length;
    };
    // Whatever is refused has length 1, so reading goes on at the very next byte: after the lone
    // \xC3 the bracket is still read as itself. The surrogate would decode to U+D800, the value
    // past the end to U+110000.
    const Case cases[] = {
        {"A", U'A', 1},
        {"\xC3\xA9", U'\u00E9', 2},
        {"\xE2\x80\xAE", U'\u202E', 3},
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
        {"\x80", UnicodeText::kInvalid, 1},              // a stray continuation byte
        {"\xC0\x80", UnicodeText::kInvalid, 1},          // an overlong zero
        {"\xE0\x80\xAF", UnicodeText::kInvalid, 1},      // an overlong slash
        {"\xED\xA0\x80", UnicodeText::kInvalid, 1},      // a surrogate
        {"\xF4\x90\x80\x80", UnicodeText::kInvalid, 1},  // past U+10FFFF
        {"\xE2\x82", UnicodeText::kInvalid, 1},          // cut short
        {"\xC3(", UnicodeText::kInvalid, 1},             // a missing continuation byte
        {"\xFF", UnicodeText::kInvalid, 1},
    };
    for (const Case& c : cases) {
        const UnicodeText::CodePoint read = UnicodeText::Read(c.bytes, 0);
        EXPECT_EQ(read.value, c.value) << testing::PrintToString(c.bytes);
        EXPECT_EQ(read.length, c.length) << testing::PrintToString(c.bytes);
        // Only valid values are written back; kInvalid no longer tells which byte it stood for.
        if (c.value != UnicodeText::kInvalid) {
            std::string written;
            UnicodeText::Append(written, c.value);
            EXPECT_EQ(written, c.bytes);
        }
    }
}

TEST(UnicodeText, TheClassesOfInvisibleCharacters) {
    for (const char32_t space : {U' ', U'\t', U'\n', U'\u0085', U'\u00A0', U'\u2003', U'\u3000'}) {
        EXPECT_TRUE(UnicodeText::IsWhiteSpace(space)) << static_cast<uint32_t>(space);
    }
    // Wider than the C0 and C1 controls: it takes in direction marks, the zero-width space, the
    // byte order mark, the soft hyphen, the line separator and kInvalid.
    for (const char32_t control :
         {U'\u0001', U'\u007F', U'\u0080', U'\u009F', U'\u200B', U'\u200E', U'\u202E', U'\u2066',
          U'\uFEFF', U'\u00AD', U'\u2028', UnicodeText::kInvalid}) {
        EXPECT_TRUE(UnicodeText::IsControl(control)) << static_cast<uint32_t>(control);
    }
    // The zero-width joiner must not count as a control, because emoji such as the family above
    // are held together by it; it is default ignorable instead.
    for (const char32_t shown : {U'a', U' ', U'\u00E9', U'\u200D', U'\u0301', U'\U0001F600'}) {
        EXPECT_FALSE(UnicodeText::IsControl(shown)) << static_cast<uint32_t>(shown);
    }
    // U+3164 is a letter by category but shows nothing, so a test for letters alone would let it
    // through.
    for (const char32_t ignorable : {U'\u200D', U'\u200C', U'\uFE0F', U'\u3164', U'\U000E0041'}) {
        EXPECT_TRUE(UnicodeText::IsDefaultIgnorable(ignorable)) << static_cast<uint32_t>(ignorable);
    }
    EXPECT_FALSE(UnicodeText::IsDefaultIgnorable(U'a'));
    // U+E000 and U+10FFFD are for private use; the other three are noncharacters.
    for (const char32_t unseen : {U'\uE000', U'\uFDD0', U'\uFFFF', U'\U0010FFFD', U'\U0001FFFE'}) {
        EXPECT_TRUE(UnicodeText::IsPrivateOrNoncharacter(unseen)) << static_cast<uint32_t>(unseen);
    }
    // The replacement character is an ordinary assigned one, although it stands right before the
    // noncharacters U+FFFE and U+FFFF.
    EXPECT_FALSE(UnicodeText::IsPrivateOrNoncharacter(U'\uFFFD'));
}

}  // namespace
