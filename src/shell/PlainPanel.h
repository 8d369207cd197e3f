// A full screen that shows and goes without a slide (the goals and ranking screens): opaque
// and touchable on entry; untouchable and transparent on exit, then destroyed.
#pragma once

#include "shell/BasePanel.h"

namespace bingo {

class PlainPanel : public BasePanel {
  public:
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace bingo
