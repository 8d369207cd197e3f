// A record fixture with a running engine on the null backend, for the record's scene
// components (time manager, scheduler).
#pragma once

#include <memory>

#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "support/NullBackend.h"
#include "support/RecordFixture.h"

namespace recordtest {

class EngineRecordFixture : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        engine = std::make_unique<rt::Engine>(backend, "");
    }
    void TearDown() override {
        engine.reset();
        RecordFixture::TearDown();
    }
    // One frame after seconds of real time (1/60 s by default).
    void Frame(double seconds = 1.0 / 60) { engine->RunFrame(seconds, false); }
    void RunSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Frame();
    }
    rt::Scene& scene() { return engine->GetScene(); }

    testsupport::NullBackend backend;
    std::unique_ptr<rt::Engine> engine;
};

}  // namespace recordtest
