// A strip of equal cells that snaps so that one cell stands in the middle of three: dragged
// by a finger (or the mouse), it glides to the nearest place when released; the mouse wheel
// steps one cell. It sits on the scroll view's object; the content is the view's content,
// laid out by a grid of one row. With N cells the places are 0, 0, -w, -2w, ..., -(N-3)w,
// -(N-3)w (w = cell width + spacing), so the first and the last cell are margins.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"
#include "runtime/core/TweenHandle.h"
#include "runtime/ui/EventHandlers.h"

namespace rt {
class GridLayoutGroup;
class RectTransform;
}  // namespace rt

namespace bingo {

class CenterOnChild : public rt::Behaviour,
                      public rt::IBeginDragHandler,
                      public rt::IEndDragHandler,
                      public rt::IScrollHandler {
  public:
    // Set in the template.
    rt::Ref<rt::GridLayoutGroup> grid;
    rt::ObjectHandle content;
    float centerSpeed = 0.3f;
    // Told the index of the cell that is (or is about to be) in the middle.
    std::function<void(int)> onCenter;

    const std::vector<float>& ChildrenPos() const { return childrenPos_; }
    bool Centering() const { return centering_; }
    // The place of a cell; 0 for an index out of range.
    float GetChildrenPos(int index) const;
    // Glides to the cell's place (ignored out of range or while gliding).
    void ScrollTo(int index);
    // Jumps to the cell's place at once (ignored out of range or while gliding).
    void LocationTo(int index);
    // The cell whose place is nearest to the content's position now.
    int NearestIndex() const;

    void OnBeginDrag(rt::PointerEventData& eventData) override;
    void OnEndDrag(rt::PointerEventData& eventData) override;
    void OnScroll(rt::PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    // Reads the strip's parts and computes the places, once they are all there; a part still
    // missing after the first try (at creation) is logged once.
    bool Prepare();
    rt::RectTransform* Content() const;
    float ContentX() const;
    void Glide(int index, bool tellAtEnd);

    std::vector<float> childrenPos_;
    bool centering_ = false;
    bool ready_ = false;
    bool tried_ = false;
    bool reported_ = false;
    rt::TweenRef glide_;
};

}  // namespace bingo
