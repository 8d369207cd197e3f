// A toggle decoration for a switch: one object shows the on state, another the off state, and
// exactly one of them is shown.
#pragma once

#include "runtime/core/Handle.h"
#include "shell/widgets/ToggleDecorator.h"

namespace bingo {

class ToggleSwitchOnOff : public ToggleDecorator {
  public:
    rt::ObjectHandle onObject;
    rt::ObjectHandle offObject;

  protected:
    void Show(bool on) override;
};

}  // namespace bingo
