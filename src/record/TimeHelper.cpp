/*
 * Keeps named moments as texts in the preference store and measures the days since them. Reads by
 * kind or by key, and the test that protects a stored moment from being replaced, pass through
 * ReadMoment, so a text that doesn't parse counts as absent for them all.
 */
#include "record/TimeHelper.h"

#include "record/DateTimeText.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"

namespace bingo {

std::string TimeHelper::KeyOf(TimeHelperType tppe) {
    switch (tppe) {
        case TimeHelperType::Intall_Self_Time:
            return "Intall_Self_Time";
        case TimeHelperType::Free_Bonus:
            return "Free_Bonus";
        case TimeHelperType::ShareDay:
            return "ShareDay";
        case TimeHelperType::ShareWeek:
            return "ShareWeek";
    }
    return "";
}

void TimeHelper::SaveTime(TimeHelperType tppe, bool replace) {
    const std::string key = KeyOf(tppe);
    if (!replace && ReadMoment(key)) return;
    SaveTime(key, rt::GetClock().LocalNow());
}

void TimeHelper::SaveTime(const std::string& timeTag, const rt::WallTime& current) {
    rt::Prefs().SetString(timeTag, DateTimeText::FormatRoundTrip(current));
}

std::optional<std::string> TimeHelper::ReadTime(TimeHelperType tppe) {
    return ReadTime(KeyOf(tppe));
}

std::optional<std::string> TimeHelper::ReadTime(const std::string& timeTag) {
    // The parsed moment is dropped; parsing only proves that the text returned below is a valid
    // one.
    if (!ReadMoment(timeTag)) return std::nullopt;
    return rt::Prefs().GetString(timeTag);
}

std::optional<rt::WallTime> TimeHelper::ReadMoment(const std::string& timeTag) {
    if (!rt::Prefs().HasKey(timeTag)) return std::nullopt;
    const std::string text = rt::Prefs().GetString(timeTag);
    auto moment = DateTimeText::ParseRoundTrip(text);
    if (!moment) {
        rt::Log::Warning("The stored moment \"" + timeTag + "\" holds \"" + text +
                         "\", which is not a round-trip date; treating it as absent");
    }
    return moment;
}

double TimeHelper::GetDayTime(TimeHelperType tppe) {
    const auto stored = ReadMoment(KeyOf(tppe));
    if (!stored) return 0;
    // Both sides are in microseconds: a difference of 129600000000 is 129600 seconds, which gives
    // 1.5 days. A stored moment still ahead gives a negative result.
    const int64_t elapsedMicros = rt::GetClock().LocalNow().unixMicros - stored->unixMicros;
    return static_cast<double>(elapsedMicros) / (86400.0 * 1e6);
}

}  // namespace bingo
