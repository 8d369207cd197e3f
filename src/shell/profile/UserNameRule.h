// What a typed player name becomes: spaces and line ends around it trimmed, control characters
// taken out, at most kMaxChars characters (whole UTF-8 characters), and nothing when nothing
// is left. The name is shown as plain text wherever it appears, so markup in it is only text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bingo {

class UserNameRule {
  public:
    static constexpr int kMaxChars = 16;

    // The name to store, or nullopt when the typed text holds no name.
    static std::optional<std::string> Clean(std::string_view typed);
    // Characters (not bytes) of a UTF-8 text.
    static int CharacterCount(std::string_view text);
};

}  // namespace bingo
