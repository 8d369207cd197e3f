#include "shell/profile/UserNameRule.h"

#include <algorithm>
#include <vector>

#include "runtime/core/UnicodeText.h"

namespace bingo {
namespace {

using rt::UnicodeText;

// The typed text with broken UTF-8, controls, format and private-use characters taken out and
// every space made a plain one.
std::string Printable(std::string_view typed) {
    std::string kept;
    for (size_t at = 0; at < typed.size();) {
        const UnicodeText::CodePoint c = UnicodeText::Read(typed, at);
        if (UnicodeText::IsWhiteSpace(c.value)) {
            kept.push_back(' ');
        } else if (c.value != UnicodeText::kInvalid && !UnicodeText::IsControl(c.value) &&
                   !UnicodeText::IsPrivateOrNoncharacter(c.value)) {
            kept.append(typed.substr(at, c.length));
        }
        at += c.length;
    }
    return kept;
}

// A character that shows nothing: spaces and joiners only.
bool IsBlank(std::string_view character) {
    for (size_t at = 0; at < character.size();) {
        const UnicodeText::CodePoint c = UnicodeText::Read(character, at);
        if (c.value != ' ' && !UnicodeText::IsDefaultIgnorable(c.value)) return false;
        at += c.length;
    }
    return true;
}

int CodePoints(std::string_view character) {
    int count = 0;
    for (size_t at = 0; at < character.size(); ++count)
        at += UnicodeText::Read(character, at).length;
    return count;
}

}  // namespace

int UserNameRule::CharacterCount(std::string_view text) {
    return static_cast<int>(UnicodeText::CharacterCount(text));
}

std::optional<std::string> UserNameRule::Clean(std::string_view typed) {
    const std::string printable = Printable(typed);
    std::vector<std::string_view> characters;
    for (std::string_view character : UnicodeText::Characters(printable)) {
        if (CodePoints(character) > kMaxCodePointsInCharacter) continue;
        if (IsBlank(character)) character = " ";
        characters.push_back(character);
    }
    // Spaces are trimmed at both ends, before the cap and after it.
    size_t first = 0;
    while (first < characters.size() && characters[first] == " ") ++first;
    size_t end = std::min(characters.size(), first + kMaxChars);
    while (end > first && characters[end - 1] == " ") --end;
    if (end == first) return std::nullopt;
    std::string name;
    for (size_t i = first; i < end; ++i) name.append(characters[i]);
    return name;
}

}  // namespace bingo
