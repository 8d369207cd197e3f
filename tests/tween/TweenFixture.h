// An engine on the null backend with frames of a fixed step, for the tween and clip tests.
#pragma once

#include <memory>

#include "support/EngineTest.h"

namespace tweentest {

class TweenTest : public testsupport::EngineTest {
  protected:
    // One frame of `seconds` (the step the tweens see).
    void Frame(double seconds = kStep) { EngineTest::Frame(seconds); }
    // Frames of `kStep` until `seconds` have passed.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / kStep + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }
    rt::GameObject& Make(const char* name = "Target") { return scene().CreateObject(name); }

    // A sixteenth of a second: exact in binary, so times in the tests add up exactly.
    static constexpr double kStep = 0.0625;
};

}  // namespace tweentest
