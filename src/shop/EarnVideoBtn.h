// The video button of the earn-chips screen: it shows itself while a rewarded video is ready,
// and a video watched to its end pays 2 chips through the gift popup, once. Every 2 seconds it
// looks again; after 35 such steps (at least: a watched video sets the count past it) it asks
// for a new video when none is ready.
#pragma once

#include <cstdint>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"

namespace rt {
class Button;
}

namespace bingo {

class EarnVideoBtn : public rt::Behaviour {
  public:
    static constexpr float kStepSeconds = 2;
    static constexpr int32_t kReloadSteps = 35;
    // After a video: past the reload count, so the next step asks for a new one.
    static constexpr int32_t kStepsAfterVideo = 58;
    // The gift of a watched video: chips (kind 1), two of them.
    static constexpr float kGiftKind = 1;
    static constexpr float kGiftChips = 2;

    // Click: plays the video; a reward opens the gift popup.
    void OnClickEarn();

    // Set in the template: the visible button, its button, and what shows while no video is
    // ready.
    rt::ObjectHandle content;
    rt::Ref<rt::Button> earnBtn;
    rt::ObjectHandle uiWaiting;

    float timer = 0;
    int32_t timeSec = 0;

  protected:
    // Shows the button as the video is, asks for a video and starts the steps.
    void Start() override;
    void Update() override;

  private:
    void Fresh();
};

}  // namespace bingo
