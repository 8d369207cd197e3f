// Date-time texts: the round-trip form the game stores its moments in, and the strict reading
// of the network time service's answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Clock.h"

namespace bingo {

class DateTimeText {
  public:
    // "2026-12-23T01:02:03.4567890+01:00": local date and time, seven fractional digits and the
    // local offset (the round-trip form "O").
    static std::string FormatRoundTrip(const rt::WallTime& moment);
    // Reads exactly that form; nullopt for anything else (the seventh digit, below a
    // microsecond, is dropped).
    static std::optional<rt::WallTime> ParseRoundTrip(std::string_view text);

    // Reads a time service's answer: one date-time text, either RFC 3339
    // ("2026-12-23T01:02:03Z", "2026-12-23T01:02:03.25+01:00") or an HTTP date
    // ("Wed, 23 Dec 2026 01:02:03 GMT"), with blanks and a line end allowed around it.
    static std::optional<rt::WallTime> ParseServerTime(std::string_view text);
};

}  // namespace bingo
