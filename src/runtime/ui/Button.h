// A pressable button: its click listeners run when the player presses and releases on it
// without dragging, while it is interactable.
#pragma once

#include "runtime/ui/EventHandlers.h"
#include "runtime/ui/Selectable.h"
#include "runtime/ui/UIEvent.h"

namespace rt {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    // Listeners of a click: button.onClick.AddListener([] { ... }).
    UIEvent<> onClick;

    // Clicks the button as the player would (nothing when not interactable).
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
};

}  // namespace rt
