// The feel of a pressed button: it sinks a little while the finger is on it and springs back
// when it lifts. It sits beside the button on the same object and reacts only while the button
// can be used.
#pragma once

#include "runtime/core/Behaviour.h"
#include "runtime/core/TweenHandle.h"
#include "runtime/ui/EventHandlers.h"

namespace bingo {

class PressScale : public rt::Behaviour,
                   public rt::IPointerDownHandler,
                   public rt::IPointerUpHandler {
  public:
    static constexpr float kPressedScale = 0.92f;
    static constexpr float kDownSeconds = 0.06f;
    static constexpr float kUpSeconds = 0.18f;

    void OnPointerDown(rt::PointerEventData& eventData) override;
    void OnPointerUp(rt::PointerEventData& eventData) override;

  protected:
    void OnDisable() override;

  private:
    bool pressed_ = false;
    rt::TweenRef scaling_;
};

}  // namespace bingo
