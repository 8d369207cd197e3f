/*
 * Tracks when the next free bonus falls due and pays it out. The due moment is kept twice, under a
 * TimeHelper key and as text in the wallet, and Store sets both. Collect goes through NextTime,
 * which reads the key and replaces a moment that is absent or too far ahead.
 */
#include "record/FreeBonusClock.h"

#include "record/DateTimeText.h"
#include "record/RecordManager.h"
#include "record/TimeHelper.h"
#include "runtime/core/Log.h"

namespace bingo {
namespace {

constexpr int64_t kMicrosPerSecond = 1000000;

std::string Key() {
    return TimeHelper::KeyOf(TimeHelperType::Free_Bonus);
}

rt::WallTime Later(const rt::WallTime& moment, int64_t seconds) {
    return {moment.unixMicros + seconds * kMicrosPerSecond, moment.utcOffsetSeconds};
}

}  // namespace

void FreeBonusClock::Store(const rt::WallTime& next) {
    TimeHelper::SaveTime(Key(), next);
    RecordManager::Instance().GetCashAsset().FreeBonusNext = DateTimeText::FormatRoundTrip(next);
}

rt::WallTime FreeBonusClock::NextTime(const rt::WallTime& now) {
    const auto stored = TimeHelper::ReadMoment(Key());
    const rt::WallTime latest = Later(now, kWaitSeconds);
    // A moment exactly one wait ahead is still kept, and a past one is returned as it is, so the
    // bonus stays available.
    if (stored && stored->unixMicros <= latest.unixMicros) return *stored;
    if (stored) {
        rt::Log::Info(
            "The free bonus was due more than one wait from now (the clock was set "
            "back); it is due one wait from now");
    }
    Store(latest);
    // Read back, so the moment carries the stored text's precision.
    return TimeHelper::ReadMoment(Key()).value_or(latest);
}

bool FreeBonusClock::IsAvailable(const rt::WallTime& next, const rt::WallTime& now) {
    return next.unixMicros <= now.unixMicros;
}

int64_t FreeBonusClock::SecondsLeft(const rt::WallTime& next, const rt::WallTime& now) {
    const int64_t micros = next.unixMicros - now.unixMicros;
    if (micros <= 0) return 0;
    // Rounds up, so 1 microsecond left counts as 1 second and 0 means the bonus is due.
    return (micros + kMicrosPerSecond - 1) / kMicrosPerSecond;
}

bool FreeBonusClock::Collect(const rt::WallTime& now) {
    if (!IsAvailable(NextTime(now), now)) return false;
    RecordManager& record = RecordManager::Instance();
    CashAsset& wallet = record.GetCashAsset();
    wallet.AddChips(AWARD_CHIPS_NUM);
    // Set before WriteRecord, so the wallet already holds both the chips and the new due moment.
    Store(Later(now, kWaitSeconds));
    record.WriteRecord();
    record.WriteConfig();
    return true;
}

}  // namespace bingo
