// What the tutorial puts on the element it highlights to hear the tap on it. The tap is heard
// as the finger lifts, before the element's own click handlers run: those may take the
// element's screen away at once (a button that starts a round), and the tap must count all
// the same. It relays taps only: a relay of every pointer event would take the drags of the
// strip the element sits in.
#pragma once

#include <functional>

#include "runtime/core/Behaviour.h"
#include "runtime/ui/EventHandlers.h"

namespace rt {
class GameObject;
}

namespace bingo {

class GuideTapRelay : public rt::Behaviour,
                      public rt::IPointerDownHandler,
                      public rt::IPointerUpHandler,
                      public rt::IPointerClickHandler {
  public:
    // Called once per tap with the tapped object (the relay's own).
    std::function<void(rt::GameObject&)> onPointerClick;

    // Makes the element the press's handler when it has no button of its own.
    void OnPointerDown(rt::PointerEventData& eventData) override;
    // A release that will be a click on the element is its tap.
    void OnPointerUp(rt::PointerEventData& eventData) override;
    // A click whose release the relay did not hear (the press went to another handler).
    void OnPointerClick(rt::PointerEventData& eventData) override;

  private:
    void Relay();
    bool relayed_ = false;
};

}  // namespace bingo
