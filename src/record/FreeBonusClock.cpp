/*
 * Keeps the time of the next free bonus in two places, under the time helper's key and in the
 * wallet, and pays the bonus when it is due. Each reading through NextTime also repairs the stored
 * time if the clock has moved, so Collect asks it first and tests the repaired value. IsAvailable
 * and SecondsLeft only compare the moments they are given.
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

CashAsset& Wallet() {
    return RecordManager::Instance().GetCashAsset();
}

}  // namespace

// Both copies change together here, so NextTime's repairs reach the wallet too. FreeBonusSince is
// left alone, because a repair must not move the wait's start.
void FreeBonusClock::Store(const rt::WallTime& next) {
    TimeHelper::SaveTime(Key(), next);
    Wallet().FreeBonusNext = DateTimeText::FormatRoundTrip(next);
}

void FreeBonusClock::BeginWait(const rt::WallTime& now) {
    Wallet().FreeBonusSince = DateTimeText::FormatRoundTrip(now);
    Store(Later(now, kWaitSeconds));
}

rt::WallTime FreeBonusClock::NextTime(const rt::WallTime& now) {
    const auto stored = TimeHelper::ReadMoment(Key());
    if (!stored) {
        BeginWait(now);
        // Read back, so the moment carries the stored text's precision.
        return TimeHelper::ReadMoment(Key()).value_or(Later(now, kWaitSeconds));
    }
    rt::WallTime next = *stored;
    // Shortened while the clock stood before the wait began, the wait is whole again once the
    // clock is past that start: a clock set back and then forward again pays nothing.
    const auto since = DateTimeText::ParseRoundTrip(Wallet().FreeBonusSince);
    // A wait begun at 12:00 is due at 16:00. With the clock set back to 10:00 it is cut to 14:00;
    // at 15:00 the start has passed again, so 16:00 returns.
    if (since && now.unixMicros >= since->unixMicros) {
        const rt::WallTime whole = Later(*since, kWaitSeconds);
        if (next.unixMicros < whole.unixMicros) {
            rt::Log::Info(
                "The clock is past the start of the free bonus's wait again; the wait is whole "
                "again");
            next = whole;
        }
    }
    // This cap cannot undo the restored wait: with now at or past the start, start plus wait is at
    // most now plus wait.
    const rt::WallTime latest = Later(now, kWaitSeconds);
    if (next.unixMicros > latest.unixMicros) {
        rt::Log::Info(
            "The free bonus was due more than one wait from now (the clock was set "
            "back); it is due one wait from now");
        next = latest;
    }
    // An unchanged moment is returned without storing, so plain polling writes nothing.
    if (next.unixMicros == stored->unixMicros) return next;
    Store(next);
    return TimeHelper::ReadMoment(Key()).value_or(next);
}

bool FreeBonusClock::IsAvailable(const rt::WallTime& next, const rt::WallTime& now) {
    return next.unixMicros <= now.unixMicros;
}

int64_t FreeBonusClock::SecondsLeft(const rt::WallTime& next, const rt::WallTime& now) {
    const int64_t micros = next.unixMicros - now.unixMicros;
    if (micros <= 0) return 0;
    // Adding one microsecond less than a second rounds up: 1 microsecond left shows 1, and exactly
    // 1000000 also shows 1.
    return (micros + kMicrosPerSecond - 1) / kMicrosPerSecond;
}

bool FreeBonusClock::Collect(const rt::WallTime& now) {
    if (!IsAvailable(NextTime(now), now)) return false;
    RecordManager& record = RecordManager::Instance();
    CashAsset& wallet = record.GetCashAsset();
    wallet.AddChips(AWARD_CHIPS_NUM);
    BeginWait(now);
    record.WriteRecord();
    record.WriteConfig();
    return true;
}

}  // namespace bingo
