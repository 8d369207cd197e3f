/*
 * Keeps a number inside a range and shows it by driving the anchors of a fill and a handle. A
 * press or drag is turned into a 0..1 position along the container, mapped to the range and passed
 * to Set, which clamps, stores, updates the visuals and then tells listeners. The press records
 * the grab offset that later drags subtract, so it has to come first.
 */
#include "runtime/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/core/RectTransform.h"

namespace rt {
namespace {

RectTransform* TransformOf(const ObjectHandle& handle) {
    GameObject* object = handle.Get();
    return object ? &object->Transform() : nullptr;
}

ObjectHandle HandleOf(RectTransform* rect) {
    return rect ? rect->Owner().Handle() : ObjectHandle{};
}

float& AxisOf(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* Slider::FillRect() const {
    return TransformOf(fillRect_);
}

RectTransform* Slider::HandleRect() const {
    return TransformOf(handleRect_);
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = HandleOf(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = HandleOf(rect);
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    if (value == minValue_) return;
    minValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (value == maxValue_) return;
    maxValue_ = value;
    Set(value_, true);
    // Needed even when Set returns early: a value of 5 in 0..10 sits at 0.5, but with a maximum of
    // 20 it sits at 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    if (on == wholeNumbers_) return;
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // The limits may be given in either order, while std::clamp needs the lower one first.
    float v = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    // Round half to even, as the editor's sliders do.
    if (wholeNumbers_) v = std::nearbyint(v);
    return v;
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    // Compared after clamping, so dragging on past an end does not tell listeners again.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A reversed one works: 7 between 10 and 0 gives 0.3.
    if (std::abs(maxValue_ - minValue_) < 1e-6f) return 0;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Lerp(minValue_, maxValue_, std::clamp(value, 0.0f, 1.0f)));
}

int Slider::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = Axis();
    if (RectTransform* fill = FillRect()) {
        Vec2 min{0, 0}, max{1, 1};
        if (Reversed()) {
            AxisOf(min, axis) = 1 - n;
        } else {
            AxisOf(max, axis) = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = HandleRect()) {
        Vec2 min{0, 0}, max{1, 1};
        // Both anchors meet at one point along the axis: at 0.25 from right to left the handle
        // sits at 0.75, while the fill spans 0.75 to 1.
        AxisOf(min, axis) = AxisOf(max, axis) = Reversed() ? 1 - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into range without telling listeners. The visuals are set afterwards
    // because Set returns early when nothing changed.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The pointer is measured in the container of the handle (or of the fill).
    RectTransform* moving = HandleRect() ? HandleRect() : FillRect();
    if (!moving || !moving->Owner().Parent()) return;
    RectTransform& container = moving->Owner().Parent()->Transform();
    const Rect rect = container.LocalRect();
    const int axis = Axis();
    const float length = axis == 0 ? rect.width : rect.height;
    if (length <= 0) return;
    Vec2 local = container.WorldMatrix().Inverse().Apply(eventData.position);
    // Measured from the container's corner, less the grab offset. In a container 200 wide, 150
    // gives 0.75, or 0.25 when the direction is reversed.
    local = local - Vec2{rect.x, rect.y} - handleOffset_;
    const float t = std::clamp(AxisOf(local, axis) / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
    // Cleared first so a press beside the handle does not use the offset of an earlier grab.
    handleOffset_ = {};
    if (RectTransform* handle = HandleRect()) {
        const Vec2 local = handle->WorldMatrix().Inverse().Apply(eventData.position);
        if (handle->LocalRect().Contains(local)) {
            // Grabbing the handle keeps it where it is under the finger.
            handleOffset_ = local;
            return;
        }
    }
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked again because the slider may be switched off between the press and this move.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

}  // namespace rt
