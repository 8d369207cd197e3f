// A value between a minimum and a maximum, shown by a fill rectangle and a handle and set by
// pressing or dragging along the slider.
#pragma once

#include "runtime/core/Handle.h"
#include "runtime/ui/EventHandlers.h"
#include "runtime/ui/Selectable.h"
#include "runtime/ui/UIEvent.h"

namespace rt {

class RectTransform;

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Listeners of a value change, given the new value.
    UIEvent<float> onValueChanged;

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    // Values are rounded to whole numbers.
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);

    float Value() const { return value_; }
    // Clamps (and rounds) the value, updates the visuals and tells listeners on a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as 0..1 between minimum and maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);

    // The rectangle stretched from the start to the value (its anchors are driven).
    RectTransform* FillRect() const;
    void SetFillRect(RectTransform* rect);
    // The rectangle placed at the value (its anchors are driven).
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

  protected:
    void OnEnable() override;

  private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int Axis() const;
    bool Reversed() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    ObjectHandle fillRect_;
    ObjectHandle handleRect_;
    // Where within the handle the press began, so grabbing the handle does not jump it.
    Vec2 handleOffset_;
};

}  // namespace rt
