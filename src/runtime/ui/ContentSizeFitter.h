// Sizes its own rectangle to the preferred (or minimum) size of its content, per axis: a
// list that grows with its items, a label that grows with its text.
#pragma once

#include "runtime/core/Behaviour.h"

namespace rt {

class ContentSizeFitter : public Behaviour {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return fit_[0]; }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode mode) { fit_[0] = mode; }
    void SetVerticalFit(FitMode mode) { fit_[1] = mode; }

    // Applies the fit on one axis (0 = width, 1 = height).
    void SetLayout(int axis);

  private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace rt
