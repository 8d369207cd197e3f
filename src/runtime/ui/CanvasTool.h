// The screen-shape rule of a UI root: on its first frame, a screen at least as wide as the
// reference shape (1334 / 750) scales by height, a narrower one by width.
#pragma once

#include "runtime/core/Behaviour.h"
#include "runtime/core/Math.h"

namespace rt {

class CanvasTool : public Behaviour {
  public:
    static constexpr float kReferenceAspect = 1.7786666f;

    // The match for a screen size: 1 (height) when width / height >= 1.7786666, else 0.
    static float MatchFor(Vec2 screenSize);

  protected:
    void Start() override;
};

}  // namespace rt
