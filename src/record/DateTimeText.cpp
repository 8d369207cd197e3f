/*
 * Converts between date-time texts and moments held as microseconds since 1970 plus a UTC offset
 * in seconds. The parsers read fixed positions through small helpers that return nullopt on a
 * mismatch, gather the fields in a Civil, and leave it to ToUnixMicros to decide whether that date
 * and time exist. Formatting reverses the path: it adds the offset first and then splits the local
 * time into days, seconds and microseconds.
 */
#include "record/DateTimeText.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace bingo {
namespace {

constexpr int64_t kMicrosPerSecond = 1000000;

// Reads exactly count decimal digits at pos.
std::optional<int> Digits(std::string_view text, size_t pos, size_t count) {
    // A text that ends early gives nullopt, so callers can ask for a position without checking the
    // length first.
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Division rounding towards minus infinity, so moments before 1970 split into days correctly.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    // C++ division truncates towards zero: -1 / 86400 is 0, and as 0 > -1 the result is lowered to
    // -1. This holds for a positive divisor, the only kind used here.
    const int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

bool At(std::string_view text, size_t pos, char c) {
    return pos < text.size() && text[pos] == c;
}

struct Civil {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t micros = 0;
};

// Microseconds since 1970 of a civil date-time at UTC offset offsetSeconds; nullopt when the
// date or time does not exist.
std::optional<int64_t> ToUnixMicros(const Civil& c, int offsetSeconds) {
    using namespace std::chrono;
    const year_month_day date{year{c.year}, month{static_cast<unsigned>(c.month)},
                              day{static_cast<unsigned>(c.day)}};
    // The constructor above accepts a date that does not exist; ok() is what refuses 2026-02-29 or
    // month 13. A leap second written as 60 is refused too.
    if (c.year < 1 || !date.ok() || c.hour > 23 || c.minute > 59 || c.second > 59) {
        return std::nullopt;
    }
    const int64_t days = sys_days{date}.time_since_epoch().count();
    // The offset is subtracted because local time runs ahead of UTC to the east:
    // 1970-01-01T01:00:00+01:00 gives 3600 - 3600 = 0.
    const int64_t seconds = days * 86400 + c.hour * 3600 + c.minute * 60 + c.second - offsetSeconds;
    return seconds * kMicrosPerSecond + c.micros;
}

// "YYYY-MM-DDTHH:MM:SS" at the start of text.
std::optional<Civil> ReadDateAndTime(std::string_view text) {
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2),
               second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || !At(text, 4, '-') ||
        !At(text, 7, '-') || !At(text, 10, 'T') || !At(text, 13, ':') || !At(text, 16, ':')) {
        return std::nullopt;
    }
    return Civil{*year, *month, *day, *hour, *minute, *second, 0};
}

// "+HH:MM" or "-HH:MM" at pos, as seconds east of UTC.
std::optional<int> ReadOffset(std::string_view text, size_t pos) {
    if (!At(text, pos, '+') && !At(text, pos, '-')) return std::nullopt;
    const auto hours = Digits(text, pos + 1, 2), minutes = Digits(text, pos + 4, 2);
    if (!hours || !minutes || !At(text, pos + 3, ':') || *hours > 14 || *minutes > 59) {
        return std::nullopt;
    }
    // -05:30 becomes 5 * 3600 + 30 * 60 = 19800, negated to -19800.
    const int seconds = *hours * 3600 + *minutes * 60;
    return text[pos] == '-' ? -seconds : seconds;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<rt::WallTime> ParseRfc3339(std::string_view text) {
    auto civil = ReadDateAndTime(text);
    if (!civil) return std::nullopt;
    size_t pos = 19;
    if (At(text, pos, '.')) {
        size_t digits = 0;
        // The first fractional digit counts 100000 microseconds, so .25 adds 200000 + 50000. After
        // six digits the integer division brings scale to 0, and digits seven to nine are accepted
        // but add nothing.
        int64_t scale = 100000;
        for (++pos; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits) {
            civil->micros += (text[pos] - '0') * scale;
            scale /= 10;
        }
        if (digits == 0 || digits > 9) return std::nullopt;
    }
    int offset = 0;
    if (At(text, pos, 'Z')) {
        ++pos;
    } else {
        // Without a Z an offset is required; a local time with neither is refused, as its moment
        // would be unknown.
        const auto east = ReadOffset(text, pos);
        if (!east) return std::nullopt;
        offset = *east;
        pos += 6;
    }
    if (pos != text.size()) return std::nullopt;
    const auto micros = ToUnixMicros(*civil, offset);
    if (!micros) return std::nullopt;
    return rt::WallTime{*micros, offset};
}

// "Wed, 23 Dec 2026 01:02:03 GMT" (the fixed HTTP date form).
std::optional<rt::WallTime> ParseHttpDate(std::string_view text) {
    static constexpr std::array<std::string_view, 7> kDays = {"Mon", "Tue", "Wed", "Thu",
                                                              "Fri", "Sat", "Sun"};
    static constexpr std::array<std::string_view, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The length has to be tested first: substr throws when its start lies beyond the end of the
    // text.
    if (text.size() != 29 || text.substr(3, 2) != ", " || text.substr(25) != " GMT") {
        return std::nullopt;
    }
    // Both searches end at the table's size when the name is unknown, which the condition below
    // refuses.
    size_t weekday = 0;
    while (weekday < kDays.size() && kDays[weekday] != text.substr(0, 3)) ++weekday;
    int month = 0;
    while (month < 12 && kMonths[static_cast<size_t>(month)] != text.substr(8, 3)) ++month;
    const auto day = Digits(text, 5, 2), year = Digits(text, 12, 4), hour = Digits(text, 17, 2),
               minute = Digits(text, 20, 2), second = Digits(text, 23, 2);
    if (weekday == kDays.size() || month == 12 || !day || !year || !hour || !minute || !second ||
        !At(text, 7, ' ') || !At(text, 11, ' ') || !At(text, 16, ' ') || !At(text, 19, ':') ||
        !At(text, 22, ':')) {
        return std::nullopt;
    }
    const auto micros = ToUnixMicros(Civil{*year, month + 1, *day, *hour, *minute, *second, 0}, 0);
    if (!micros) return std::nullopt;
    // The named weekday must be the date's own (ISO numbering: Monday is 1).
    const std::chrono::year_month_day date{std::chrono::year{*year},
                                           std::chrono::month{static_cast<unsigned>(month + 1)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // For 23 Dec 2026 the index of Wed is 2 and the ISO number is 3, so they agree. ToUnixMicros
    // has already proved that the date exists.
    if (std::chrono::weekday{std::chrono::sys_days{date}}.iso_encoding() != weekday + 1) {
        return std::nullopt;
    }
    return rt::WallTime{*micros, 0};
}

}  // namespace

std::string DateTimeText::FormatRoundTrip(const rt::WallTime& moment) {
    using namespace std::chrono;
    const int64_t localMicros = moment.unixMicros + moment.utcOffsetSeconds * kMicrosPerSecond;
    // Rounding down keeps the remainder from 0 to 999999 before 1970 too: -1 microsecond becomes
    // second -1 and 999999 microseconds.
    const int64_t localSeconds = FloorDiv(localMicros, kMicrosPerSecond);
    const int64_t micros = localMicros - localSeconds * kMicrosPerSecond;
    const int64_t dayNumber = FloorDiv(localSeconds, 86400);
    const int64_t secondOfDay = localSeconds - dayNumber * 86400;
    const year_month_day date{sys_days{days{dayNumber}}};
    // The sign is printed on its own, so the minutes are taken from the absolute value: -19800
    // gives 330, written as -05:30.
    const int offsetMinutes = std::abs(moment.utcOffsetSeconds) / 60;
    char text[48];
    // The literal 0 after the six microsecond digits is the seventh digit that ParseRoundTrip
    // requires.
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%06lld0%c%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(secondOfDay / 3600),
                  static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60),
                  static_cast<long long>(micros), moment.utcOffsetSeconds < 0 ? '-' : '+',
                  offsetMinutes / 60, offsetMinutes % 60);
    return text;
}

std::optional<rt::WallTime> DateTimeText::ParseRoundTrip(std::string_view text) {
    // Exactly 33 characters: 19 of date and time, "." and seven digits, and "+HH:MM".
    if (text.size() != 33 || !At(text, 19, '.')) return std::nullopt;
    auto civil = ReadDateAndTime(text);
    const auto fraction = Digits(text, 20, 7);
    const auto offset = ReadOffset(text, 27);
    if (!civil || !fraction || !offset) return std::nullopt;
    // Seven digits count tenths of a microsecond: 4567890 becomes 456789.
    civil->micros = *fraction / 10;
    const auto micros = ToUnixMicros(*civil, *offset);
    if (!micros) return std::nullopt;
    return rt::WallTime{*micros, *offset};
}

std::optional<rt::WallTime> DateTimeText::ParseServerTime(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    // The two forms cannot be confused: the first begins with a digit, the second with a weekday
    // name.
    if (auto moment = ParseRfc3339(trimmed)) return moment;
    return ParseHttpDate(trimmed);
}

}  // namespace bingo
