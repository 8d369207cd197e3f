// An engine on the null backend with frames of a fixed step, for the tween and clip tests.
#pragma once

#include <memory>

#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "support/NullBackend.h"
#include "support/ResetTest.h"

namespace tweentest {

class TweenTest : public testsupport::ResetTest {
  protected:
    void SetUp() override {
        ResetTest::SetUp();
        engine = std::make_unique<rt::Engine>(backend, "");
    }
    void TearDown() override {
        engine.reset();
        ResetTest::TearDown();
    }
    // One frame of `seconds` (the step the tweens see).
    void Frame(double seconds = kStep) { engine->RunFrame(seconds, false); }
    // Frames of `kStep` until `seconds` have passed.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / kStep + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }
    rt::Scene& scene() { return engine->GetScene(); }
    rt::GameObject& Make(const char* name = "Target") { return scene().CreateObject(name); }

    // A sixteenth of a second: exact in binary, so times in the tests add up exactly.
    static constexpr double kStep = 0.0625;
    testsupport::NullBackend backend;
    std::unique_ptr<rt::Engine> engine;
};

}  // namespace tweentest
