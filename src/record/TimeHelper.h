// Named moments kept in the preference store as round-trip date texts, and the days since them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/core/Clock.h"

namespace bingo {

// The kinds of stored moment; each name is also its preference key.
enum class TimeHelperType : int32_t {
    Intall_Self_Time = 0,  // first time the lobby was shown
    Free_Bonus = 1,        // when the next free bonus can be collected
    ShareDay = 2,          // last share of a daily goal award
    ShareWeek = 3,         // last share of a weekly goal award
};

class TimeHelper {
  public:
    // The preference key of a kind ("Intall_Self_Time", ...).
    static std::string KeyOf(TimeHelperType tppe);

    // Stores the current local moment under the kind's key, unless a moment is stored and
    // replace is false (a stored text that is not a moment counts as none).
    static void SaveTime(TimeHelperType tppe, bool replace);
    // Stores current under the key timeTag.
    static void SaveTime(const std::string& timeTag, const rt::WallTime& current);

    // The stored text, or nothing when the key is absent or its text is not a stored moment
    // (which is logged).
    static std::optional<std::string> ReadTime(TimeHelperType tppe);
    static std::optional<std::string> ReadTime(const std::string& timeTag);
    // The stored moment itself, under the same rules.
    static std::optional<rt::WallTime> ReadMoment(const std::string& timeTag);

    // Days (with fraction) from the stored moment to now; 0 when nothing is stored.
    static double GetDayTime(TimeHelperType tppe);
};

}  // namespace bingo
