// A running engine with the three screen layers the panel stack looks for, and the engine log
// captured line by line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "support/NullBackend.h"
#include "support/ResetTest.h"

namespace shelltest {

class ShellFixture : public testsupport::ResetTest {
  protected:
    void SetUp() override {
        ResetTest::SetUp();
        rt::Log::SetSink(
            [this](rt::LogLevel, std::string_view line) { logLines.emplace_back(line); });
        engine = std::make_unique<rt::Engine>(backend, "");
        BuildCanvas();
    }
    void TearDown() override {
        engine.reset();
        ResetTest::TearDown();
    }

    // "Canvas" with the layers and the (hidden) dialog mask, as the boot scene has them.
    void BuildCanvas() {
        canvas = &scene().CreateObject("Canvas");
        normal = &scene().CreateObject("UIRootNormal", canvas);
        popup = &scene().CreateObject("UIRootPopup", canvas);
        mask = &scene().CreateObject("UIMaskPanel", popup);
        mask->SetActive(false);
        fix = &scene().CreateObject("UIRootFix", canvas);
    }

    void Frame() { engine->RunFrame(1.0 / 60, false); }
    void RunSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Frame();
    }
    rt::Scene& scene() { return engine->GetScene(); }
    rt::Templates& templates() { return engine->GetTemplates(); }

    testsupport::NullBackend backend;
    std::unique_ptr<rt::Engine> engine;
    std::vector<std::string> logLines;
    rt::GameObject* canvas = nullptr;
    rt::GameObject* normal = nullptr;
    rt::GameObject* popup = nullptr;
    rt::GameObject* mask = nullptr;
    rt::GameObject* fix = nullptr;
};

}  // namespace shelltest
