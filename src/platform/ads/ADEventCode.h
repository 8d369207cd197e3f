// The events of the second ad network, which lives in the host's activity: the host reports
// each one as its code in decimal text ("5").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bingo {

enum class ADEventCode : int32_t {
    VideoLoadFiald = 0,
    VideoLoadSuccess = 1,
    VideoShowSuccess = 2,
    VideoShowFaild = 3,
    InterAdLoadFaild = 4,
    InterAdLoadSucess = 5,
    InterAdClose = 6,
};

// Reads an event code: plain decimal digits naming one of the codes above; nullopt, with the
// reason, for anything else (a sign, spaces, another number, no number at all).
std::optional<ADEventCode> ReadADEventCode(std::string_view text, std::string* whyNot);

}  // namespace bingo
