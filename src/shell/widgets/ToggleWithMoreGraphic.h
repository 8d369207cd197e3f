// A toggle decoration that shows a further object while the toggle is on, besides the toggle's
// own check mark (the frame and tick badge of a chosen speed).
#pragma once

#include "runtime/core/Handle.h"
#include "shell/widgets/ToggleDecorator.h"

namespace bingo {

class ToggleWithMoreGraphic : public ToggleDecorator {
  public:
    rt::ObjectHandle uiGmObjChecked;

  protected:
    void Show(bool on) override;
};

}  // namespace bingo
