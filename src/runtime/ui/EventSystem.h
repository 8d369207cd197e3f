// Pointer dispatch: each pointer event is raycast to the topmost graphic in draw order that
// the pointer can hit, and the press, release, click, drag, hover and drop events go to the
// nearest handlers above it. A click is a press and a release on the same handler without a
// drag having started; a drag starts once the pointer has moved further than the threshold.
// The event system also keeps the selected object (a focused input field) and hands it the
// typed text of the frame.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Handle.h"
#include "runtime/core/Input.h"
#include "runtime/core/Math.h"
#include "runtime/ui/EventData.h"
#include "runtime/ui/UIElementList.h"

namespace rt {

class Engine;
class GameObject;

class EventSystem {
  public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Dispatches one frame of input (called by the engine after the platform events).
    void Process(const InputQueue& input);

    // Distance in output pixels the pointer must move before a drag starts.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // The object whose graphic the pointer would hit at a canvas point (nullptr: nothing).
    GameObject* RaycastTop(Vec2 canvasPoint);
    // Every object hit at a canvas point, topmost first.
    std::vector<GameObject*> RaycastAll(Vec2 canvasPoint);
    // The centre of an object's rectangle on the canvas, as drawn now.
    Vec2 CanvasCenterOf(GameObject& object);

    // A wheel turn at a canvas point, sent to the nearest scroll handler there.
    void Scroll(Vec2 canvasPoint, Vec2 delta);

    GameObject* CurrentSelected() const { return selected_.Get(); }
    // Selects an object (nullptr: none); the old one is deselected first.
    void SetSelectedGameObject(GameObject* object);

    // The text typed and edit keys pressed this frame (for the selected input field).
    const std::string& TypedText() const { return typedText_; }
    const std::vector<EditKey>& EditKeys() const { return editKeys_; }

  private:
    struct PointerState {
        explicit PointerState(EventSystem& events) : data(events) {}
        PointerEventData data;
        bool pressed = false;
        ObjectHandle lastPress;             // for counting quick repeated clicks
        std::vector<ObjectHandle> hovered;  // objects the pointer is inside, innermost first
    };

    PointerState& Pointer(int pointerId);
    void Refresh();
    GameObject* Raycast(Vec2 canvasPoint);
    void HandleEnterExit(PointerState& state, GameObject* newEnter);
    void ProcessPress(PointerState& state, GameObject* over);
    void ProcessDrag(PointerState& state);
    void ProcessRelease(PointerState& state, GameObject* over);
    void DeselectIfSelectionChanged(GameObject* over);
    void UpdateSelected();
    float OutputPixelsPerCanvasUnit() const;

    Engine& engine_;
    float dragThreshold_ = 10;
    std::map<int, std::unique_ptr<PointerState>> pointers_;
    ObjectHandle selected_;
    bool selecting_ = false;
    std::string typedText_;
    std::vector<EditKey> editKeys_;
    UIElementList elements_;
};

}  // namespace rt
