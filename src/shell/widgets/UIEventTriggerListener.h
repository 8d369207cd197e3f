// A relay of the touch events an object receives to callbacks: one slot per event, each taking
// the object. Callbacks are added to a slot and removed by the id the adding returned; several
// per slot are called in the order they were added (as message handlers are).
//
// A slot without callbacks ignores its event, and the press, click, drag and wheel events it
// ignores go on to the nearest handler above the object: a relay on a card inside a scrolling
// strip (the tutorial's tap on a highlighted card) never stops the strip from following the
// finger, nor a button around the object from being pressed.
//
//   UIEventTriggerListener::GetListener(card).onPointerClick.AddListener(
//       [](rt::GameObject& tapped) { ... });
#pragma once

#include "runtime/core/Behaviour.h"
#include "runtime/ui/EventHandlers.h"
#include "runtime/ui/UIEvent.h"

namespace rt {
class GameObject;
}

namespace bingo {

class UIEventTriggerListener : public rt::Behaviour,
                               public rt::IPointerEnterHandler,
                               public rt::IPointerExitHandler,
                               public rt::IPointerDownHandler,
                               public rt::IPointerUpHandler,
                               public rt::IPointerClickHandler,
                               public rt::IInitializePotentialDragHandler,
                               public rt::IBeginDragHandler,
                               public rt::IDragHandler,
                               public rt::IEndDragHandler,
                               public rt::IDropHandler,
                               public rt::IScrollHandler,
                               public rt::IUpdateSelectedHandler,
                               public rt::ISelectHandler,
                               public rt::IDeselectHandler,
                               public rt::IMoveHandler,
                               public rt::ISubmitHandler,
                               public rt::ICancelHandler {
  public:
    using Slot = rt::UIEvent<rt::GameObject&>;

    // The object's relay, added when it has none.
    static UIEventTriggerListener& GetListener(rt::GameObject& object);

    Slot onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick;
    Slot onInitializePotentialDrag, onBeginDrag, onDrag, onEndDrag, onDrop, onScroll;
    Slot onUpdateSelected, onSelect, onDeselect, onMove, onSubmit, onCancel;

    void OnPointerEnter(rt::PointerEventData& eventData) override;
    void OnPointerExit(rt::PointerEventData& eventData) override;
    void OnPointerDown(rt::PointerEventData& eventData) override;
    void OnPointerUp(rt::PointerEventData& eventData) override;
    void OnPointerClick(rt::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(rt::PointerEventData& eventData) override;
    void OnBeginDrag(rt::PointerEventData& eventData) override;
    void OnDrag(rt::PointerEventData& eventData) override;
    void OnEndDrag(rt::PointerEventData& eventData) override;
    void OnDrop(rt::PointerEventData& eventData) override;
    void OnScroll(rt::PointerEventData& eventData) override;
    void OnUpdateSelected(rt::BaseEventData& eventData) override;
    void OnSelect(rt::BaseEventData& eventData) override;
    void OnDeselect(rt::BaseEventData& eventData) override;
    void OnMove(rt::AxisEventData& eventData) override;
    void OnSubmit(rt::BaseEventData& eventData) override;
    void OnCancel(rt::BaseEventData& eventData) override;

  private:
    // Calls the slot's callbacks; false when it has none.
    bool Relay(const Slot& slot);
    // Relays the event, or hands it to the nearest handler above when the slot has none.
    template <class Handler, class Call>
    void RelayOrPassUp(const Slot& slot, Call&& call);
};

}  // namespace bingo
