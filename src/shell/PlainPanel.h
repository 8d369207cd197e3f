// A full screen that shows and goes without a slide (the goals and ranking screens): opaque
// and touchable on entry; untouchable and transparent on exit, then destroyed.
#pragma once

#include <functional>

#include "runtime/core/Handle.h"
#include "shell/BasePanel.h"

namespace bingo {

class PlainPanel : public BasePanel {
  public:
    void OnEnter() override;
    void OnExit() override;

  protected:
    // Puts a top bar with a back button, which calls back, into the holder (nothing without
    // a holder or without the bar's template).
    static void AttachBackBar(const rt::ObjectHandle& holder, std::function<void()> back);
};

}  // namespace bingo
