/*
 * Turns each event method into a call on the matching slot. Relay calls the slot's listeners with
 * the object, not the event data, and reports whether there were any. RelayOrPassUp uses that
 * answer to send an unheard event to a handler above. Enter, exit, selection, move, submit and
 * cancel events go through Relay alone and are not passed up when nobody listens.
 */
#include "shell/widgets/UIEventTriggerListener.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/ExecuteEvents.h"

namespace bingo {
// Repeated calls for one object give the same relay, so callers share its slots and should remove
// only their own listeners.
UIEventTriggerListener& UIEventTriggerListener::GetListener(rt::GameObject& object) {
    if (auto* relay = object.GetComponent<UIEventTriggerListener>()) return *relay;
    return object.AddComponent<UIEventTriggerListener>();
}

bool UIEventTriggerListener::Relay(const Slot& slot) {
    if (slot.ListenerCount() == 0) return false;
    slot.Invoke(GetGameObject());
    return true;
}

// The search starts at the parent, since starting at this object would find this relay again and
// recurse without end. A relay found there with an empty slot passes the event further up in the
// same way. The template can be defined here because its uses are all in this file.
template <class Handler, class Call>
void UIEventTriggerListener::RelayOrPassUp(const Slot& slot, Call&& call) {
    if (Relay(slot)) return;
    rt::ExecuteHierarchy<Handler>(GetGameObject().Parent(), call);
}

void UIEventTriggerListener::OnPointerEnter(rt::PointerEventData&) {
    Relay(onPointerEnter);
}

void UIEventTriggerListener::OnPointerExit(rt::PointerEventData&) {
    Relay(onPointerExit);
}

void UIEventTriggerListener::OnPointerDown(rt::PointerEventData& eventData) {
    RelayOrPassUp<rt::IPointerDownHandler>(
        onPointerDown, [&](rt::IPointerDownHandler& h) { h.OnPointerDown(eventData); });
}

void UIEventTriggerListener::OnPointerUp(rt::PointerEventData& eventData) {
    RelayOrPassUp<rt::IPointerUpHandler>(
        onPointerUp, [&](rt::IPointerUpHandler& h) { h.OnPointerUp(eventData); });
}

void UIEventTriggerListener::OnPointerClick(rt::PointerEventData& eventData) {
    RelayOrPassUp<rt::IPointerClickHandler>(
        onPointerClick, [&](rt::IPointerClickHandler& h) { h.OnPointerClick(eventData); });
}

void UIEventTriggerListener::OnInitializePotentialDrag(rt::PointerEventData& eventData) {
    RelayOrPassUp<rt::IInitializePotentialDragHandler>(
        onInitializePotentialDrag,
        [&](rt::IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(eventData); });
}

// Each stage of a drag is judged by its own slot: with a listener on onBeginDrag alone, the begin
// stops here while OnDrag and OnEndDrag still go to the handlers above.
void UIEventTriggerListener::OnBeginDrag(rt::PointerEventData& eventData) {
    RelayOrPassUp<rt::IBeginDragHandler>(
        onBeginDrag, [&](rt::IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
}

void UIEventTriggerListener::OnDrag(rt::PointerEventData& eventData) {
    RelayOrPassUp<rt::IDragHandler>(onDrag, [&](rt::IDragHandler& h) { h.OnDrag(eventData); });
}

void UIEventTriggerListener::OnEndDrag(rt::PointerEventData& eventData) {
    RelayOrPassUp<rt::IEndDragHandler>(onEndDrag,
                                       [&](rt::IEndDragHandler& h) { h.OnEndDrag(eventData); });
}

void UIEventTriggerListener::OnDrop(rt::PointerEventData& eventData) {
    RelayOrPassUp<rt::IDropHandler>(onDrop, [&](rt::IDropHandler& h) { h.OnDrop(eventData); });
}

void UIEventTriggerListener::OnScroll(rt::PointerEventData& eventData) {
    RelayOrPassUp<rt::IScrollHandler>(onScroll,
                                      [&](rt::IScrollHandler& h) { h.OnScroll(eventData); });
}

void UIEventTriggerListener::OnUpdateSelected(rt::BaseEventData&) {
    Relay(onUpdateSelected);
}

void UIEventTriggerListener::OnSelect(rt::BaseEventData&) {
    Relay(onSelect);
}

void UIEventTriggerListener::OnDeselect(rt::BaseEventData&) {
    Relay(onDeselect);
}

void UIEventTriggerListener::OnMove(rt::AxisEventData&) {
    Relay(onMove);
}

void UIEventTriggerListener::OnSubmit(rt::BaseEventData&) {
    Relay(onSubmit);
}

void UIEventTriggerListener::OnCancel(rt::BaseEventData&) {
    Relay(onCancel);
}

}  // namespace bingo
