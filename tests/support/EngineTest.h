// Base fixture with an engine on the null backend: frames run at a fixed step, nothing drawn.
#pragma once

#include <memory>

#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "support/NullBackend.h"
#include "support/ResetTest.h"

namespace testsupport {

class EngineTest : public ResetTest {
  protected:
    void SetUp() override {
        ResetTest::SetUp();
        engine = std::make_unique<rt::Engine>(backend, "");
    }
    void TearDown() override {
        engine.reset();
        ResetTest::TearDown();
    }
    // One frame after `seconds` of real time.
    void Frame(double seconds = 1.0 / 60) { engine->RunFrame(seconds, false); }
    rt::Scene& scene() { return engine->GetScene(); }

    NullBackend backend;
    std::unique_ptr<rt::Engine> engine;
};

}  // namespace testsupport
