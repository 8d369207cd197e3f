// The four ball-call speeds as one group of toggles, exactly one on: 4, 3, 2 or 1 second between
// two balls. Opening a dialog shows the stored speed without storing anything (Fill); only a
// speed the player switches on afterwards is stored, and the next round calls at it.
#pragma once

#include <array>
#include <cstddef>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"
#include "tables/SysDefine.h"

namespace rt {
class Toggle;
}

namespace bingo {

class CallSpeedChoice : public rt::Behaviour {
  public:
    static constexpr size_t kSpeeds = 4;
    // The interval each toggle stands for, slowest first.
    static constexpr std::array<float, kSpeeds> kIntervals{
        SysDefine::HatchIntervalTime_0, SysDefine::HatchIntervalTime_1,
        SysDefine::HatchIntervalTime_2, SysDefine::HatchIntervalTime_3};

    // The toggle of a stored interval: within 0.01 of 1, 2 or 3 seconds the toggles 3, 2 and 1;
    // any other value the slowest, toggle 0.
    static size_t IndexOfInterval(float seconds);

    // Set in the template.
    std::array<rt::Ref<rt::Toggle>, kSpeeds> uiToggleSpeed;

    // Switches on the toggle of the stored interval without telling its listeners; from now on
    // a toggle switched on stores its interval.
    void Fill();
    // Toggle `index` changed: switched on after Fill, it stores its interval.
    void OnValueChangedOfCallSpeed(size_t index);

  private:
    bool filled_ = false;
};

}  // namespace bingo
