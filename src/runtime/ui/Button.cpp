/*
 * Click and submit both go through Press, which drops them unless the button is active, enabled
 * and interactable.
 */
#include "runtime/ui/Button.h"

namespace rt {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    Press();
}

void Button::OnSubmit(BaseEventData& /*eventData*/) {
    Press();
}

}  // namespace rt
