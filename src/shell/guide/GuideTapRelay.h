// What the tutorial puts on the element it highlights to hear the tap on it. It relays clicks
// only: a relay of every pointer event would take the drags of the strip the element sits in.
#pragma once

#include <functional>

#include "runtime/core/Behaviour.h"
#include "runtime/ui/EventHandlers.h"

namespace rt {
class GameObject;
}

namespace bingo {

class GuideTapRelay : public rt::Behaviour, public rt::IPointerClickHandler {
  public:
    // Called with the tapped object (the relay's own).
    std::function<void(rt::GameObject&)> onPointerClick;

    void OnPointerClick(rt::PointerEventData& eventData) override;
};

}  // namespace bingo
