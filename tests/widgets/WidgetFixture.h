// The touch widgets on the headless backend: a test builds its widgets on a canvas spanning the
// 1334 x 750 screen, then moves a finger and turns the wheel over them as a player would.
// Places are canvas points (y up from the lower edge, x from the left edge).
#pragma once

#include <functional>
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/core/Math.h"
#include "support/HeadlessFixture.h"

namespace widgettest {

class WidgetTest : public headlesstest::HeadlessFixture {
  protected:
    // Starts the game loop on a canvas that `build` fills, and runs the widgets' first frame.
    void Start(const std::function<void(rt::GameObject& canvas)>& build);
    // A finger from one canvas point to another (down, 0.3 s of moves, up).
    void Swipe(rt::Vec2 from, rt::Vec2 to);
    // One turn of the wheel at a canvas point (positive: up).
    void Wheel(rt::Vec2 at, float notches);
    void Tap(rt::Vec2 at);
    void Wait(double seconds) { runner_->Wait(seconds); }
};

// A child centred at `offset` from its parent's centre, with a clear face that takes touches.
rt::GameObject& AddTouchBox(rt::GameObject& parent, const std::string& name, rt::Vec2 offset,
                            rt::Vec2 size);

}  // namespace widgettest
