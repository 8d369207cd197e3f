/*
 * Turns one frame of queued input into handler calls. Process takes the pointer events in order,
 * and for each one refreshes the canvases and the element list, raycasts, and passes the hit
 * object to the hover, press, drag or release step; scrolls follow, then the update of the
 * selected object. These steps share one PointerState per pointer id, which carries a press from
 * Down to Up. It holds objects as handles, several of which are read again after handlers have
 * run, because a handler may destroy objects.
 */
#include "runtime/ui/EventSystem.h"

#include <algorithm>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/CanvasUpdate.h"
#include "runtime/ui/EventHandlers.h"
#include "runtime/ui/ExecuteEvents.h"
#include "runtime/ui/Graphic.h"

namespace rt {
namespace {

// Presses closer together than this count as a double click.
constexpr double kMultiClickSeconds = 0.3;

ObjectHandle HandleOf(const GameObject* object) {
    return object ? object->Handle() : ObjectHandle{};
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {}
EventSystem::~EventSystem() = default;

// Creates the state at the first event of a pointer id and keeps it afterwards, so that hover and
// the count of repeated clicks carry over from one press to the next.
EventSystem::PointerState& EventSystem::Pointer(int pointerId) {
    auto& slot = pointers_[pointerId];
    if (!slot) {
        slot = std::make_unique<PointerState>(*this);
        slot->data.pointerId = pointerId;
    }
    return *slot;
}

// Uses the smaller of the two axis ratios: an output of 2668 x 1500 over a canvas of 1334 x 750
// gives 2. A missing renderer or an empty size gives 1, which also avoids dividing by zero.
float EventSystem::OutputPixelsPerCanvasUnit() const {
    const IRenderer* renderer = engine_.GetBackend().Renderer();
    if (!renderer) return 1;
    const Vec2 canvas = renderer->CanvasSize(), output = renderer->OutputSize();
    if (canvas.x <= 0 || canvas.y <= 0 || output.x <= 0 || output.y <= 0) return 1;
    return std::min(output.x / canvas.x, output.y / canvas.y);
}

// The canvases come first because the element list must be built from rectangles that are already
// laid out.
void EventSystem::Refresh() {
    UpdateCanvases(engine_.GetScene(), engine_.GetBackend().Renderer(), elements_.Roles());
    elements_.Build(engine_.GetScene());
}

// Walks the draw order backwards, so the first hit is the topmost. The clip is tested with the
// canvas point, the rectangle and the graphic's own test with the point taken back into local
// space. Relies on the list from the last Refresh.
GameObject* EventSystem::Raycast(Vec2 point) {
    const auto& elements = elements_.Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const UIElement& e = *it;
        if (e.kind != UIElement::Kind::Graphic || !e.raycastable || e.culled) continue;
        if (e.clipped && !e.clip.Contains(point)) continue;
        const Vec2 local = e.world.Inverse().Apply(point);
        if (!e.rect.Contains(local) || !e.graphic->IsRaycastLocationValid(local)) continue;
        return e.object;
    }
    return nullptr;
}

GameObject* EventSystem::RaycastTop(Vec2 canvasPoint) {
    Refresh();
    return Raycast(canvasPoint);
}

// Applies the same tests as Raycast but collects every hit; a change to the hit rules has to be
// made in both.
std::vector<GameObject*> EventSystem::RaycastAll(Vec2 point) {
    Refresh();
    std::vector<GameObject*> hits;
    const auto& elements = elements_.Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const UIElement& e = *it;
        if (e.kind != UIElement::Kind::Graphic || !e.raycastable || e.culled) continue;
        if (e.clipped && !e.clip.Contains(point)) continue;
        const Vec2 local = e.world.Inverse().Apply(point);
        if (e.rect.Contains(local) && e.graphic->IsRaycastLocationValid(local)) {
            hits.push_back(e.object);
        }
    }
    return hits;
}

// Updates the canvases but leaves the element list alone, since only the object's transform is
// read.
Vec2 EventSystem::CanvasCenterOf(GameObject& object) {
    UpdateCanvases(engine_.GetScene(), engine_.GetBackend().Renderer(), elements_.Roles());
    const Rect r = object.Transform().LocalRect();
    return object.Transform().WorldMatrix().Apply({r.x + r.width / 2, r.y + r.height / 2});
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // A select or deselect handler that calls back in here is ignored, so one change finishes
    // before another can begin.
    if (selecting_) return;
    if (selected_.Get() == object) return;
    selecting_ = true;
    BaseEventData data(*this);
    GameObject* old = selected_.Get();
    // Cleared before the deselect handlers run, so CurrentSelected() returns nullptr while they
    // do.
    selected_ = {};
    ExecuteEvent<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = HandleOf(object);
    ExecuteEvent<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

// Keeps the selection when the press lands on the selected object or on a child whose nearest
// select handler is that object. Any other press, also one on empty space, clears it; nothing new
// is selected here.
void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    GameObject* selectable = GetEventHandler<ISelectHandler>(over);
    if (selectable != selected_.Get()) SetSelectedGameObject(nullptr);
}

// Compares the chain from the hit object up to its root with the previous one: objects that
// dropped out get an exit, then new ones get an enter. When the pointer moves between two children
// of one parent, the parent is in both chains and gets neither. Passing nullptr makes the chain
// empty, so everything hovered is left.
void EventSystem::HandleEnterExit(PointerState& state, GameObject* newEnter) {
    PointerEventData& data = state.data;
    std::vector<ObjectHandle> chain;
    for (GameObject* o = newEnter; o; o = o->Parent()) chain.push_back(o->Handle());
    for (const ObjectHandle& h : state.hovered) {
        if (std::find(chain.begin(), chain.end(), h) != chain.end()) continue;
        ExecuteEvent<IPointerExitHandler>(h.Get(),
                                          [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    }
    for (const ObjectHandle& h : chain) {
        if (std::find(state.hovered.begin(), state.hovered.end(), h) != state.hovered.end()) {
            continue;
        }
        ExecuteEvent<IPointerEnterHandler>(
            h.Get(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
    }
    state.hovered = std::move(chain);
    data.pointerEnter = HandleOf(newEnter);
}

void EventSystem::ProcessPress(PointerState& state, GameObject* over) {
    PointerEventData& data = state.data;
    state.pressed = true;
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = HandleOf(over);

    DeselectIfSelectionChanged(over);
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    GameObject* click = GetEventHandler<IPointerClickHandler>(over);
    // Without a press handler the click handler stands in, so repeated clicks on it are still
    // counted and it becomes the target of the release.
    if (!pressed) pressed = click;

    const double now = engine_.GetClock().RealtimeSinceStartup();
    // The time runs from press to press on the same object: presses at 10.0 s and 10.2 s count 1
    // and 2, and one at 10.6 s starts again at 1.
    if (pressed && pressed == state.lastPress.Get() && now - data.clickTime < kMultiClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    state.lastPress = HandleOf(pressed);

    data.pointerPress = HandleOf(pressed);
    data.pointerClick = HandleOf(click);
    data.rawPointerPress = HandleOf(over);
    // The drag handler is found at press time, before any movement, and may clear
    // useDragThreshold, which was set back to true above.
    GameObject* drag = GetEventHandler<IDragHandler>(over);
    data.pointerDrag = HandleOf(drag);
    ExecuteEvent<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessDrag(PointerState& state) {
    PointerEventData& data = state.data;
    GameObject* drag = data.pointerDrag.Get();
    if (!state.pressed || !drag) return;
    if (!data.dragging) {
        const float moved = (data.position - data.pressPosition).Length();
        // Positions are in canvas units but the threshold is in output pixels: at 2 pixels per
        // unit the default of 10 is reached after 5 units.
        if (data.useDragThreshold && moved * OutputPixelsPerCanvasUnit() < dragThreshold_) return;
        ExecuteEvent<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // Once the pointer drags, the press is no longer a click.
        data.eligibleForClick = false;
        GameObject* press = data.pointerPress.Get();
        // A pressed object other than the dragged one gets its release now, and clearing the
        // handle keeps ProcessRelease from sending a second one. If both are the same object, its
        // release waits until the pointer lifts.
        if (press && press != drag) {
            ExecuteEvent<IPointerUpHandler>(press,
                                            [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress = {};
            data.rawPointerPress = {};
        }
    }
    // Read again because the begin-drag handler may have destroyed the object or cleared the
    // handle.
    if (GameObject* current = data.pointerDrag.Get()) {
        ExecuteEvent<IDragHandler>(current, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

// Sends release, click, drop and end of drag in that order; an Up without a press before it is
// ignored.
void EventSystem::ProcessRelease(PointerState& state, GameObject* over) {
    PointerEventData& data = state.data;
    if (!state.pressed) return;
    state.pressed = false;
    ExecuteEvent<IPointerUpHandler>(data.pointerPress.Get(),
                                    [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* click = data.pointerClick.Get();
    // The handler found under the release point must be the one found at press time, so sliding
    // off a button before lifting gives no click.
    if (data.eligibleForClick && click && click == GetEventHandler<IPointerClickHandler>(over)) {
        ExecuteEvent<IPointerClickHandler>(
            click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    GameObject* drag = data.pointerDrag.Get();
    const bool wasDragging = data.dragging && drag;
    if (wasDragging) {
        ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress = {};
    data.rawPointerPress = {};
    data.pointerClick = {};
    // The drag handle is cleared last, so end-drag handlers can still read it, while the press and
    // click handles are already empty.
    if (wasDragging) {
        if (GameObject* current = data.pointerDrag.Get()) {
            ExecuteEvent<IEndDragHandler>(current, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
    }
    data.dragging = false;
    data.pointerDrag = {};
}

// The update goes first, and a handler that calls Use() on its data keeps the submit key from
// being sent as well. The selection is read again in between because the update may have changed
// it.
void EventSystem::UpdateSelected() {
    GameObject* selected = selected_.Get();
    if (!selected || !selected->ActiveInHierarchy()) return;
    BaseEventData data(*this);
    ExecuteEvent<IUpdateSelectedHandler>(
        selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    const bool submit =
        std::find(editKeys_.begin(), editKeys_.end(), EditKey::Submit) != editKeys_.end();
    if (submit && !data.Used()) {
        if (GameObject* still = selected_.Get()) {
            ExecuteEvent<ISubmitHandler>(still, [&](ISubmitHandler& h) { h.OnSubmit(data); });
        }
    }
}

// Text and edit keys are copied before any dispatch so that handlers can read them, and cleared at
// the end so that they last one frame.
void EventSystem::Process(const InputQueue& input) {
    typedText_ = input.typedText;
    editKeys_ = input.editKeys;
    for (const PointerEvent& event : input.pointer) {
        // Handlers of the previous event may have changed the scene: look again.
        Refresh();
        PointerState& state = Pointer(event.pointerId);
        PointerEventData& data = state.data;
        data.Reset();
        // Measured from the previous event of the same pointer; ProcessPress sets it back to zero,
        // so a new touch does not report a jump.
        data.delta = event.position - data.position;
        data.position = event.position;
        GameObject* over = Raycast(event.position);
        data.pointerCurrentRaycast = HandleOf(over);
        switch (event.type) {
            case PointerEvent::Type::Down:
                HandleEnterExit(state, over);
                ProcessPress(state, over);
                break;
            case PointerEvent::Type::Move:
                HandleEnterExit(state, over);
                ProcessDrag(state);
                break;
            case PointerEvent::Type::Up:
                ProcessRelease(state, over);
                // A finger lifted is no longer over anything.
                HandleEnterExit(state, nullptr);
                break;
        }
    }
    for (const ScrollEvent& event : input.scroll) Scroll(event.position, event.delta);
    UpdateSelected();
    typedText_.clear();
    editKeys_.clear();
}

// Uses event data of its own, so a scroll leaves the press and hover state of the pointers
// untouched.
void EventSystem::Scroll(Vec2 canvasPoint, Vec2 delta) {
    Refresh();
    PointerEventData data(*this);
    data.position = canvasPoint;
    data.scrollDelta = delta;
    GameObject* over = Raycast(canvasPoint);
    data.pointerCurrentRaycast = HandleOf(over);
    ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(data); });
}

}  // namespace rt
