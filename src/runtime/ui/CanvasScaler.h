// The UI scaler of a root canvas: scales the reference resolution to the output by blending
// the width and height ratios (logarithmically, by matchWidthOrHeight: 0 width, 1 height); the
// canvas then spans output / scale, and the renderer maps that canvas onto the output.
#pragma once

#include "runtime/core/Behaviour.h"
#include "runtime/core/Math.h"

namespace rt {

class CanvasScaler : public Behaviour {
  public:
    static constexpr Vec2 kReferenceResolution{1334, 750};

    Vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 size) { referenceResolution_ = size; }
    // 0 matches the width, 1 the height, between blends.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }

    // The scale for an output size, and the canvas size that results.
    float ScaleFactorFor(Vec2 outputSize) const;
    Vec2 CanvasSizeFor(Vec2 outputSize) const;

  private:
    Vec2 referenceResolution_ = kReferenceResolution;
    float match_ = 0;
};

}  // namespace rt
