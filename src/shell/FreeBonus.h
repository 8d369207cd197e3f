// The lobby's free chip bonus: it counts down the wait on the device's clock, then offers its
// collect button. A tap pays the chips and saves them with the next wait at once; the chips
// that then fly to the top bar's chip counter only show it.
#pragma once

#include <cstdint>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Routine.h"

namespace rt {
class Text;
}

namespace bingo {

class SparkleBurst;

class FreeBonus : public rt::Behaviour {
  public:
    static constexpr float _countDownIntervalTime = 1.0f;
    static constexpr int kMaxFlights = 10;
    static constexpr float kFlightGap = 0.1f;
    static constexpr float kFlySeconds = 0.7f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kLandedScale = 0.2f;

    // Reads the next collectable moment (a new wait from now when none is stored) and whether
    // it has come.
    void CheckRewards();
    // The collect button: pays when the bonus is due, once however often it is tapped.
    void OnClickCollectBtn();

    // The countdown as the widget shows it ("03:59:59").
    static std::string CountdownText(int64_t secondsLeft);

    // The widget's clock, the next collectable moment and whether it has come.
    rt::WallTime timerNow;
    rt::WallTime nextTime;
    bool availableReward = false;
    // Collecting: the chips are flying.
    bool banShow = false;
    // Time gathered towards the next countdown step.
    float t = 0;

    // ---- the layout (wired by the template; jumpTo is placed by the lobby) -----------------
    rt::Ref<rt::Text> allTimes;
    rt::Ref<rt::Text> uiText_Status;
    rt::ObjectHandle uiObj_CollectBtn;
    rt::Ref<SparkleBurst> Particle;
    // Where the chips fly: the lobby puts it on the top bar's chip counter.
    rt::ObjectHandle jumpTo;

  protected:
    // The countdown, or the collect button when the bonus is due.
    void Start() override;
    void Update() override;
    // Back in front: the countdown catches up with the time spent away.
    void OnApplicationFocus(bool hasFocus) override;

  private:
    // Shows the collect button when the bonus is due, else the countdown at timerNow.
    void ShowState();
    rt::Routine Fly(double delay, bool last);
    void FinishCollecting();
};

}  // namespace bingo
