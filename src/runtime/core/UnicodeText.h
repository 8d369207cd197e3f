// UTF-8 text as a reader sees it: code points read strictly (a stray or missing continuation
// byte, an overlong form, a surrogate or a value past U+10FFFF is one invalid byte), and
// user-perceived characters, the extended grapheme clusters of Unicode's text segmentation
// (UAX #29): "e" with its accent, a flag, or a family emoji joined by zero-width joiners is one
// character. The character properties come from UnicodeTables.cpp.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class UnicodeText {
  public:
    // The value of a byte that starts no valid UTF-8 sequence.
    static constexpr char32_t kInvalid = 0xFFFFFFFF;

    struct CodePoint {
        char32_t value;  // kInvalid for an invalid byte
        size_t length;   // bytes read, 1 for an invalid byte
    };
    // The code point that starts at byte `at` (before the end of the text).
    static CodePoint Read(std::string_view text, size_t at);
    // Appends a code point (at most U+10FFFF, no surrogate) in UTF-8.
    static void Append(std::string& text, char32_t value);

    // The user-perceived characters of the text in order, each the bytes it spans; an invalid
    // byte is a character of its own.
    static std::vector<std::string_view> Characters(std::string_view text);
    static size_t CharacterCount(std::string_view text);

    // Spaces of every width, line ends and tabs (Unicode's White_Space).
    static bool IsWhiteSpace(char32_t c);
    // Control and format characters that show nothing and break the text around them: the C0
    // and C1 controls, the line and paragraph separators, zero-width spaces, direction marks
    // and overrides, the byte order mark (Unicode's Control, CR and LF break classes).
    static bool IsControl(char32_t c);
    // Characters a text shows nothing for unless they join or vary their neighbours: the
    // zero-width joiners, variation selectors, Hangul fillers and tags among them (Unicode's
    // Default_Ignorable_Code_Point).
    static bool IsDefaultIgnorable(char32_t c);
    // Private-use characters and noncharacters, which have no agreed picture.
    static bool IsPrivateOrNoncharacter(char32_t c);
};

}  // namespace rt
