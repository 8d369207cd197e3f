// What a pointer or selection event carries to its handlers. Objects are held by checked
// handles: an object destroyed between press and release simply reads as gone.
#pragma once

#include "runtime/core/Handle.h"
#include "runtime/core/Math.h"

namespace rt {

class EventSystem;

class BaseEventData {
  public:
    explicit BaseEventData(EventSystem& events) : events_(events) {}
    EventSystem& Events() const { return events_; }
    // A handler marks the event as used so later handlers can tell.
    void Use() { used_ = true; }
    bool Used() const { return used_; }
    void Reset() { used_ = false; }

  private:
    EventSystem& events_;
    bool used_ = false;
};

// A navigation move (arrow keys or a game pad) sent to the selected object.
class AxisEventData : public BaseEventData {
  public:
    enum class MoveDirection { Left, Up, Right, Down, None };
    using BaseEventData::BaseEventData;
    Vec2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

class PointerEventData : public BaseEventData {
  public:
    using BaseEventData::BaseEventData;

    int pointerId = 0;
    Vec2 position;       // canvas space
    Vec2 delta;          // movement since the previous event of this pointer
    Vec2 pressPosition;  // where the press began
    Vec2 scrollDelta;    // wheel movement of a scroll event
    double clickTime = 0;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    // A handler of the potential-drag event may clear this to start dragging at once.
    bool useDragThreshold = true;

    ObjectHandle pointerEnter;           // the object the pointer is over (its hover target)
    ObjectHandle pointerCurrentRaycast;  // the object hit by the latest raycast
    ObjectHandle pointerPressRaycast;    // the object hit when the press began
    ObjectHandle pointerPress;           // the handler that received the press
    ObjectHandle rawPointerPress;        // the object hit by the press, handler or not
    ObjectHandle pointerClick;           // the click handler found at press time
    ObjectHandle pointerDrag;            // the drag handler of this press
};

}  // namespace rt
