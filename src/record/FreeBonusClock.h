// The free chip bonus on the device's clock: the moment the next bonus can be collected, kept
// under "Free_Bonus" (and with the wallet, see CashAsset::FreeBonusNext), and the collect
// that pays it.
//
// A clock set back never makes the player wait longer than one full wait from now, and never
// pays: the stored moment is brought back to at most four hours ahead. The wait's start is kept
// too (CashAsset::FreeBonusSince), so once the clock is past it again the wait is whole again,
// and a clock moved back and forward never pays twice. A clock set forward makes the bonus due
// earlier, as on any phone.
#pragma once

#include <cstdint>

#include "runtime/core/Clock.h"
#include "tables/SysDefine.h"

namespace bingo {

class FreeBonusClock {
  public:
    // The wait between two bonuses, and what one pays.
    static constexpr int64_t kWaitSeconds = int64_t{SysDefine::FREE_BONUS_TIME} * 3600;
    static constexpr uint64_t AWARD_CHIPS_NUM = 6;

    // When the next bonus can be collected, seen at now: a new wait from now when none is
    // stored (written, as a round-trip text, so it carries that text's precision), at most one
    // wait from now when the clock was set back, and the whole wait from its start again once
    // the clock is past that start.
    static rt::WallTime NextTime(const rt::WallTime& now);
    // Whether the bonus is due at now (its moment has come: at exactly four hours it is).
    static bool IsAvailable(const rt::WallTime& next, const rt::WallTime& now);
    // Whole seconds left until next, rounded up (what a countdown shows); 0 once due.
    static int64_t SecondsLeft(const rt::WallTime& next, const rt::WallTime& now);

    // Collects the bonus at now when it is due: adds the chips, starts the next wait from now
    // and saves both, the save file first (the chips and the next moment in one write), then
    // the preferences. False, changing nothing, when it is not due.
    static bool Collect(const rt::WallTime& now);

  private:
    static void Store(const rt::WallTime& next);
    // A wait of four hours from now.
    static void BeginWait(const rt::WallTime& now);
};

}  // namespace bingo
