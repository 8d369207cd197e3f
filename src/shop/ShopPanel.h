// The entry and exit the shops share: the shop turns opaque and its content grows from nothing
// to full size (0.3 s, out-back) before it takes touches; when popped it stops taking touches and
// the content shrinks to nothing (0.3 s, in-back) before the stack removes it, transparent and
// destroyed. Template: a root with a CanvasGroup and the growing child "Content".
#pragma once

#include "shell/DialogPanel.h"

namespace bingo {

class ShopPanel : public DialogPanel {
  public:
    static constexpr float kScaleSeconds = 0.3f;

  protected:
    rt::TweenHandle EntryMotion(rt::RectTransform& content) override;
    rt::TweenHandle ExitMotion(rt::RectTransform& content) override;
};

}  // namespace bingo
