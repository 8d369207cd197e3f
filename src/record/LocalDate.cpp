/*
 * Converts between moments, calendar days and a plain count of days since 1970-01-01. That count
 * is the common form: adding days, stepping to the next month and comparing all pass through it,
 * and FromDaysSinceEpoch rebuilds every field from it so that the fields agree.
 */
#include "record/LocalDate.h"

#include <chrono>

namespace bingo {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kMicrosPerSecond = 1000000;

// Division rounding towards minus infinity, so moments before 1970 fall on the right day.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    // C++ division drops the fraction towards zero: -1 / 86400 is 0, and as 0 is greater than -1
    // the result becomes -1, the day before the epoch. The correction holds for positive divisors
    // only.
    const int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

}  // namespace

LocalDate LocalDate::FromDaysSinceEpoch(int64_t days) {
    using namespace std::chrono;
    const sys_days point{std::chrono::days{days}};
    const year_month_day date{point};
    const sys_days newYear{date.year() / January / 1};
    LocalDate result;
    result.year = static_cast<int32_t>(date.year());
    result.month = static_cast<int32_t>(static_cast<unsigned>(date.month()));
    result.day = static_cast<int32_t>(static_cast<unsigned>(date.day()));
    // The difference is 0 on 1 January, hence the added 1; 1 February gives 31 + 1 = 32.
    result.dayOfYear = static_cast<int32_t>((point - newYear).count()) + 1;
    // c_encoding counts from Sunday as 0, so day 0, a Thursday, gives 4.
    result.dayOfWeek = static_cast<int32_t>(weekday{point}.c_encoding());
    return result;
}

int64_t LocalDate::DaysSinceEpoch() const {
    using namespace std::chrono;
    // Only year, month and day count; dayOfYear and dayOfWeek do not affect comparisons.
    const year_month_day date{std::chrono::year{year},
                              std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    return sys_days{date}.time_since_epoch().count();
}

LocalDate LocalDate::Of(const rt::WallTime& moment) {
    // The offset is added before the split into days. At 23:00 UTC on day 0 with an offset of
    // 7200, 82800 + 7200 = 90000 seconds, which is day 1.
    const int64_t localSeconds =
        FloorDiv(moment.unixMicros, kMicrosPerSecond) + moment.utcOffsetSeconds;
    return FromDaysSinceEpoch(FloorDiv(localSeconds, kSecondsPerDay));
}

LocalDate LocalDate::AddDays(int32_t count) const {
    return FromDaysSinceEpoch(DaysSinceEpoch() + count);
}

LocalDate LocalDate::FirstOfNextMonth() const {
    using namespace std::chrono;
    // Adding to a year and month without a day carries December into January of the next year, and
    // 31 January cannot land on a day February lacks.
    const year_month next =
        std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} + months{1};
    return FromDaysSinceEpoch(sys_days{next / 1}.time_since_epoch().count());
}

rt::WallTime LocalDate::Midnight(int32_t utcOffsetSeconds) const {
    // Local midnight comes earlier in UTC for a positive offset: day 1 at 7200 gives 86400 - 7200
    // = 79200 seconds, 22:00 UTC on day 0.
    const int64_t seconds = DaysSinceEpoch() * kSecondsPerDay - utcOffsetSeconds;
    return rt::WallTime{seconds * kMicrosPerSecond, utcOffsetSeconds};
}

}  // namespace bingo
