#include "shell/profile/UserNameRule.h"

namespace bingo {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

int UserNameRule::CharacterCount(std::string_view text) {
    int count = 0;
    for (const char c : text) count += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return count;
}

std::optional<std::string> UserNameRule::Clean(std::string_view typed) {
    std::string kept;
    for (const char c : typed) {
        const auto byte = static_cast<unsigned char>(c);
        // Tabs, line ends and the other control characters have no place in a name.
        kept.push_back(byte < 0x20 || byte == 0x7F ? ' ' : c);
    }
    const size_t first = kept.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    kept = kept.substr(first, kept.find_last_not_of(' ') - first + 1);
    // Cut after kMaxChars characters, never inside one; then no space at the new end.
    int chars = 0;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(kept[i]))) continue;
        if (chars == kMaxChars) {
            kept.resize(i);
            break;
        }
        ++chars;
    }
    kept.erase(kept.find_last_not_of(' ') + 1);
    return kept;
}

}  // namespace bingo
