/*
 * Turns the host's decimal text into an event code by checking the characters first and the number
 * second.
 */
#include "platform/ads/ADEventCode.h"

#include <charconv>

namespace bingo {

std::optional<ADEventCode> ReadADEventCode(std::string_view text, std::string* whyNot) {
    // Digits only: from_chars would take a leading minus sign.
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == text.npos;
    if (!digits) {
        *whyNot = "the event \"" + std::string(text.substr(0, 32)) + "\" is not a whole number";
        return std::nullopt;
    }
    int32_t code = -1;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, code);
    // The codes run from 0 to 6 without a gap, so one upper bound is enough: "5" gives
    // InterAdLoadSucess, while "7" or a number too big for int32_t is refused.
    if (error != std::errc() || stop != end ||
        code > static_cast<int32_t>(ADEventCode::InterAdClose)) {
        *whyNot = "the event code " + std::string(text.substr(0, 32)) + " is not one it knows";
        return std::nullopt;
    }
    return static_cast<ADEventCode>(code);
}

}  // namespace bingo
