// A carousel of four pages side by side, one screen page wide each: the arrow buttons and a
// swipe (or a turn of the wheel) move it one page, easing over half a second; the page shown is
// kept in the preference store, and the carousel opens on it again. The left arrow hides on the
// first page and the right one on the last. Pages lie left to right, so the content follows the
// finger: a swipe to the left shows the next page.
#pragma once

#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"
#include "runtime/ui/EventHandlers.h"
#include "runtime/ui/UIEvent.h"

namespace rt {
class Button;
}

namespace bingo {

class SetCenterPos : public rt::Behaviour,
                     public rt::IBeginDragHandler,
                     public rt::IDragHandler,
                     public rt::IEndDragHandler,
                     public rt::IScrollHandler {
  public:
    enum class DirMove { ToLeft = 0, ToRight = 1 };
    static constexpr int kLastPage = 3;
    static constexpr float kPageSeconds = 0.5f;

    // Set in the template.
    rt::ObjectHandle toMove_Content;
    rt::Ref<rt::Button> left_Btn;
    rt::Ref<rt::Button> right_Btn;
    float disUnit = 1478;
    std::string lastPos = "lastPosToo";

    int CurrIndex() const { return currIndex; }
    bool Moving() const { return moving; }

    void OnClickLeftBtn();
    void OnClickRightBtn();

    void OnBeginDrag(rt::PointerEventData& eventData) override;
    void OnDrag(rt::PointerEventData& eventData) override;
    void OnEndDrag(rt::PointerEventData& eventData) override;
    void OnScroll(rt::PointerEventData& eventData) override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    // Moves `pages` pages in the direction; past either end the carousel stays where it is.
    void Move(int pages, DirMove direction);
    void Step(DirMove direction);
    void FinishMove();
    void ShowArrows();

    int currIndex = 0;
    DirMove dirMove = DirMove::ToRight;
    float startPos = 0;
    float endPos = 0;
    bool isGetFirstPos = false;
    bool moving = false;
    rt::ListenerId leftListener_ = 0;
    rt::ListenerId rightListener_ = 0;
};

}  // namespace bingo
