// A day of the device's local calendar, as the goal periods and the ranking seasons count
// them: the day of a moment in that moment's own offset from UTC, days added and the moment
// a day starts.
#pragma once

#include <compare>
#include <cstdint>

#include "runtime/core/Clock.h"

namespace bingo {

struct LocalDate {
    int32_t year = 1970;
    int32_t month = 1;      // 1..12
    int32_t day = 1;        // 1..31
    int32_t dayOfYear = 1;  // 1..366
    int32_t dayOfWeek = 4;  // Sunday 0 .. Saturday 6

    // The local day of the moment.
    static LocalDate Of(const rt::WallTime& moment);
    // The day count days later (earlier for a negative count).
    LocalDate AddDays(int32_t count) const;
    // The first day of the following month.
    LocalDate FirstOfNextMonth() const;
    // 00:00 of the day at the given offset from UTC.
    rt::WallTime Midnight(int32_t utcOffsetSeconds) const;

    // Days are ordered by the calendar.
    auto operator<=>(const LocalDate& other) const {
        return DaysSinceEpoch() <=> other.DaysSinceEpoch();
    }
    bool operator==(const LocalDate& other) const {
        return DaysSinceEpoch() == other.DaysSinceEpoch();
    }

  private:
    int64_t DaysSinceEpoch() const;
    static LocalDate FromDaysSinceEpoch(int64_t days);
};

}  // namespace bingo
