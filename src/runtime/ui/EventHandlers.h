// The handler interfaces of the event system. A component implements the ones it cares about;
// an event goes to the nearest object, from the hit object upwards, that has a component
// implementing the interface, and every such component of that object receives it.
#pragma once

#include "runtime/ui/EventData.h"

namespace rt {

class IEventHandler {
  public:
    virtual ~IEventHandler() = default;
};

class IPointerEnterHandler : public virtual IEventHandler {
  public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventHandler {
  public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventHandler {
  public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventHandler {
  public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventHandler {
  public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventHandler {
  public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventHandler {
  public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventHandler {
  public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventHandler {
  public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventHandler {
  public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventHandler {
  public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

// Selection: the event system keeps one selected object (a focused input field, a pressed
// selectable); it receives an update every frame while selected.
class ISelectHandler : public virtual IEventHandler {
  public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventHandler {
  public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};
class IUpdateSelectedHandler : public virtual IEventHandler {
  public:
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
// The submit key (Enter) sent to the selected object.
class ISubmitHandler : public virtual IEventHandler {
  public:
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};
// Navigation of the selected object. The game is played by touch: no input of this runtime
// sends these two yet; they exist so that event relays can offer every slot.
class IMoveHandler : public virtual IEventHandler {
  public:
    virtual void OnMove(AxisEventData& eventData) = 0;
};
class ICancelHandler : public virtual IEventHandler {
  public:
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace rt
