// A component that draws over its object's subtree once the subtree is drawn (the caret of an
// input field).
#pragma once

#include "runtime/ui/UIDrawContext.h"

namespace rt {

class IUIOverlay {
  public:
    virtual ~IUIOverlay() = default;
    virtual void DrawOverlay(UIDrawContext& context) = 0;
};

}  // namespace rt
