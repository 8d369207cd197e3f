/*
 * Ticks the jackpot pools and goal periods from the frame loop, and separately fetches the network
 * time. Update runs on real time since start-up and does nothing until SetTicking(true).
 * FreshServerTime starts a routine that waits for the request, parses the body, stores ServerTime
 * and then sends the message, so a listener finds the new value already in place.
 */
#include "record/TimeManager.h"

#include <cmath>
#include <memory>

#include "common/MessageCenter.h"
#include "record/DateTimeText.h"
#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/net/HttpGet.h"
#include "tables/SysDefine.h"

namespace bingo {
void TimeManager::Start() {
    ServerTime = -1;
    _lastJackpotAwardTime = GetEngine().GetClock().RealtimeSinceStartup();
}

void TimeManager::Update() {
    if (!ticking_) return;
    const double now = GetEngine().GetClock().RealtimeSinceStartup();
    const double elapsed = now - _lastJackpotAwardTime;
    if (elapsed <= 1.0) return;
    RecordManager& record = RecordManager::Instance();
    // The whole gap is passed on: after a stall of 3.2 seconds one call covers all 3.2. The first
    // tick likewise covers the time between Start and SetTicking(true).
    record.JACKPOT_Update(static_cast<float>(elapsed));
    _lastJackpotAwardTime = now;
    // A day or a week of goals that ends while the game runs ends then.
    record.CheckTaskLife();
}

void TimeManager::FreshServerTime() {
    StartRoutine(GetTimeFromServer(SysDefine::ServerTimeUrl));
}

rt::Routine TimeManager::GetTimeFromServer(std::string url) {
    std::shared_ptr<rt::HttpRequest> request = rt::HttpGet::Instance().Start(url);
    // The local keeps the request alive; the awaited condition only looks at it.
    const rt::HttpRequest* pending = request.get();
    co_await rt::WaitUntil([pending] { return pending->Done(); });
    const rt::HttpResult& result = request->Result();
    if (!result.Ok()) {
        ServerTime = -1;
        co_return;
    }
    // ServerTime keeps its earlier value here, and no message is sent.
    if (result.body.empty()) co_return;
    const auto moment = DateTimeText::ParseServerTime(result.body);
    if (!moment) {
        rt::Log::Warning("The time service answered something that is not a date-time: \"" +
                         result.body.substr(0, 64) + "\"");
        ServerTime = -1;
        co_return;
    }
    ServerTime = DateTimeToUnixTimestamp(*moment);
    MessageCenter::SendMessage(SysDefine::MsgType_ServerTimeFresh, KeyValuesUpdate("", ""));
}

int64_t TimeManager::DateTimeToUnixTimestamp(const rt::WallTime& dateTime) {
    // This is the device's present offset, not the one in force at dateTime. With 1,500,000
    // microseconds and an offset of 3600, 1.5 rounds to 2 and the result is 3602.
    const int64_t offsetSeconds = rt::GetClock().LocalNow().utcOffsetSeconds;
    const double seconds = static_cast<double>(dateTime.unixMicros) / 1e6;
    return static_cast<int64_t>(std::llround(seconds)) + offsetSeconds;
}

}  // namespace bingo
