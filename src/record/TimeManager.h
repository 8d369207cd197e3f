// The per-frame clock of the record: once start-up has finished it ticks the jackpot pools
// and checks the goal periods about once a second, and it can fetch the current time from the
// network time service.
#pragma once

#include <cstdint>
#include <string>

#include "common/SingletonComponent.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Routine.h"

namespace bingo {

class TimeManager : public SingletonComponent<TimeManager> {
  public:
    // Seconds since 1970-01-01 00:00 local time as last fetched; -1 when unknown.
    int64_t ServerTime = -1;

    // Starts a fetch of the network time (GetTimeFromServer on the service's address).
    void FreshServerTime();
    // Fetches url and, when it answers one date-time text, stores it in ServerTime and sends
    // "ServerTimeFresh". A failed fetch or an answer that is not a date-time leaves -1; an
    // empty answer changes nothing.
    rt::Routine GetTimeFromServer(std::string url);
    // Whole seconds, rounded, from 1970-01-01 00:00 local time to the moment, in the device's
    // current local time.
    static int64_t DateTimeToUnixTimestamp(const rt::WallTime& dateTime);
    // The start-up says when its steps are done; only then do the jackpot pools tick and the
    // goal periods roll over.
    void SetTicking(bool ticking) { ticking_ = ticking; }

  protected:
    void Start() override;
    void Update() override;

  private:
    // Real time since start-up at the last jackpot tick.
    double _lastJackpotAwardTime = 0;
    bool ticking_ = false;
};

}  // namespace bingo
