// Makes the cell in the middle of a snapping strip stand out: every cell of the content is
// scaled by its distance from the middle of the view, from 1 in the middle down to `sideScale`
// one cell away and beyond. The strip's content starts at the view's left edge.
#pragma once

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"

namespace bingo {

class CentreZoom : public rt::Behaviour {
  public:
    // Set in the template.
    rt::ObjectHandle content;
    float cellPitch = 100;  // cell width + spacing
    float viewWidth = 300;
    float sideScale = 0.82f;

    // The scale of a cell whose middle lies `distance` from the view's middle.
    float ScaleAt(float distance) const;

  protected:
    void Update() override;
};

}  // namespace bingo
