// What a typed player name becomes. Characters are counted as a reader sees them (UnicodeText):
// an accented letter, a flag or a family emoji is one. Broken UTF-8, control and format
// characters (C1 controls, direction overrides, zero-width spaces), private-use characters and
// characters too long to be real (more than kMaxCodePointsInCharacter code points, such as a
// letter under a hundred accents) are taken out; every kind of space (no-break, ideographic)
// becomes a plain space, and so does a character that shows nothing but joiners; spaces are
// trimmed from both ends. At most kMaxChars characters are kept, never cut inside one, and a
// name with nothing left to see is no name. The name is shown as plain text wherever it
// appears, so markup in it is only text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bingo {

class UserNameRule {
  public:
    static constexpr int kMaxChars = 16;
    // The longest emoji sequences have ten code points.
    static constexpr int kMaxCodePointsInCharacter = 16;

    // The name to store, or nullopt when the typed text holds no name.
    static std::optional<std::string> Clean(std::string_view typed);
    // Characters, as a reader counts them, of a UTF-8 text.
    static int CharacterCount(std::string_view text);
};

}  // namespace bingo
