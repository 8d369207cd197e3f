#include "shell/guide/GuideTapRelay.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/ExecuteEvents.h"

namespace bingo {

void GuideTapRelay::OnPointerDown(rt::PointerEventData&) {
    relayed_ = false;
}

void GuideTapRelay::OnPointerUp(rt::PointerEventData& eventData) {
    rt::GameObject& own = GetGameObject();
    // The same test the event system makes for the click that follows.
    rt::GameObject* over = eventData.pointerCurrentRaycast.Get();
    if (eventData.eligibleForClick && eventData.pointerClick.Get() == &own &&
        rt::GetEventHandler<rt::IPointerClickHandler>(over) == &own) {
        Relay();
    }
}

void GuideTapRelay::OnPointerClick(rt::PointerEventData&) {
    if (!relayed_) Relay();
    relayed_ = false;
}

void GuideTapRelay::Relay() {
    relayed_ = true;
    // A copy: the handler removes this relay.
    if (const auto call = onPointerClick) call(GetGameObject());
}

}  // namespace bingo
