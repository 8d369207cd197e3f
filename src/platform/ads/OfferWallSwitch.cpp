/*
 * Reads the body in three steps: trim the blanks, check that only digits remain, convert them and
 * compare with kMaxShare. whyNot is written only on a refusal and must not be null.
 */
#include "platform/ads/OfferWallSwitch.h"

#include <charconv>

namespace bingo {

std::optional<int> OfferWallSwitch::Read(std::string_view body, std::string* whyNot) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = body.find_first_not_of(kSpace);
    if (first == body.npos) {
        *whyNot = "the switch file is empty";
        return std::nullopt;
    }
    const std::string_view number = body.substr(first, body.find_last_not_of(kSpace) + 1 - first);
    int share = -1;
    const char* end = number.data() + number.size();
    // Digits only (from_chars would take a minus sign), and at most three of them.
    const bool digits = number.size() <= 3 && number.find_first_not_of("0123456789") == number.npos;
    // Three digits cannot overflow an int: "999" converts and is refused by kMaxShare, while "007"
    // passes as 7.
    if (!digits || std::from_chars(number.data(), end, share).ptr != end || share > kMaxShare) {
        *whyNot = "the switch file is not one whole number from 0 to 100";
        return std::nullopt;
    }
    return share;
}

}  // namespace bingo
