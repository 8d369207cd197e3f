// A toggle decoration: one linked object is shown exactly while the toggle is on (a caption that
// says what the chosen option means, a bar that fills the chosen row).
#pragma once

#include "runtime/core/Handle.h"
#include "shell/widgets/ToggleDecorator.h"

namespace bingo {

class ToggleProcessBar : public ToggleDecorator {
  public:
    rt::ObjectHandle linked;

  protected:
    void Show(bool on) override;
};

}  // namespace bingo
