// The card page switcher: shows "page/pages", moves to the next page on a tap (wrapping) and
// one page up or down on a vertical swipe (not wrapping). Hidden with a single page.
#pragma once

#include <cstdint>

#include "runtime/core/Behaviour.h"

namespace rt {
class Text;
}

namespace bingo {

class GamePanel;
class SwinpCard;

class SwitchPage : public rt::Behaviour {
  public:
    // Starts at page 0 of `pages`.
    void InitSwitchPage(GamePanel* panel, int32_t pages);
    // The switch button's tap.
    void OnClickSwitch();
    // A swipe reported by the detector.
    void OnSwipe(int32_t direction);

    rt::ObjectHandle uiSwitchButton;
    rt::Ref<rt::Text> uiTextPage;
    rt::Ref<SwinpCard> uiSwipe;

  private:
    void MoveTo(int32_t target);
    void FreshText();

    rt::Ref<GamePanel> panel_;
    int32_t page_ = 0;
    int32_t pages_ = 1;
};

}  // namespace bingo
