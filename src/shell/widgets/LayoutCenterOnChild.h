// The shared part of the two strips that glide per frame: a scroll view whose content is laid
// out by a row or a column layout, and which settles with one child at a snap place. Dragged by a
// finger it follows freely; released, the content eases towards the nearest place (each frame
// it covers centerSpeed x the frame time of the way, and stops within 0.01); the wheel steps one
// child. The places are one per child, the cells of a strip being alike: child i stands where
// child 0 stood when the strip was made.
#pragma once

#include <functional>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"
#include "runtime/ui/EventHandlers.h"

namespace rt {
class HorizontalOrVerticalLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace rt

namespace bingo {

class LayoutCenterOnChild : public rt::Behaviour,
                            public rt::IBeginDragHandler,
                            public rt::IDragHandler,
                            public rt::IEndDragHandler,
                            public rt::IScrollHandler {
  public:
    // Set in the template.
    rt::Ref<rt::HorizontalOrVerticalLayoutGroup> grid;
    float centerSpeed = 9;
    // Told the child that the strip settles on, when a drag ends or the wheel turns.
    std::function<void(rt::GameObject&)> onCenter;

    const std::vector<float>& ChildrenPos() const { return childrenPos_; }
    float TargetPos() const { return targetPos_; }
    bool Centering() const { return centering_; }
    // Eases to the child's place (ignored out of range).
    void ScrollTo(int index);
    // The child whose place is nearest to the content now (ties to the lower index).
    int NearestIndex() const;

    void OnBeginDrag(rt::PointerEventData& eventData) override;
    void OnDrag(rt::PointerEventData& eventData) override;
    void OnEndDrag(rt::PointerEventData& eventData) override;
    void OnScroll(rt::PointerEventData& eventData) override;

  protected:
    // axis 0 moves the content along x (a row), 1 along y (a column); `sign` is the direction
    // the content moves to bring the next child to the place of the one before it.
    LayoutCenterOnChild(int axis, float sign) : axis_(axis), sign_(sign) {}
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    bool Prepare();
    rt::RectTransform* Container() const;
    float Position() const;
    void SetPosition(float value);
    void SettleOn(int index);

    int axis_;
    float sign_;
    rt::Ref<rt::ScrollRect> scrollView_;
    rt::ObjectHandle container_;
    std::vector<float> childrenPos_;
    float targetPos_ = 0;
    int targetIndex_ = 0;
    bool centering_ = false;
    bool ready_ = false;
    bool tried_ = false;
    bool reported_ = false;
};

}  // namespace bingo
