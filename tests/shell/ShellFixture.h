// A running engine over the game's assets with the three screen layers the panel stack looks
// for, and the engine log captured line by line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Renderer.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "support/NullBackend.h"
#include "support/ResetTest.h"

namespace shelltest {

// A picture of a fixed size, standing in for a decoded file.
class FakeTexture : public rt::Texture {
  public:
    FakeTexture(int width, int height) : width_(width), height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }

  private:
    int width_;
    int height_;
};

// Every picture file that exists "decodes" to 64 x 48 pixels (or the size asked for).
class PictureBackend : public testsupport::NullBackend {
  public:
    std::shared_ptr<rt::Texture> LoadTexture(const std::filesystem::path&, rt::Vec2 size) override {
        if (size.x > 0 && size.y > 0) {
            return std::make_shared<FakeTexture>(static_cast<int>(size.x),
                                                 static_cast<int>(size.y));
        }
        return std::make_shared<FakeTexture>(64, 48);
    }
};

class ShellFixture : public testsupport::ResetTest {
  protected:
    void SetUp() override {
        ResetTest::SetUp();
        rt::Log::SetSink(
            [this](rt::LogLevel, std::string_view line) { logLines.emplace_back(line); });
        engine = std::make_unique<rt::Engine>(backend, std::string(BINGO_SOURCE_DIR) + "/assets");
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

    PictureBackend backend;
    std::unique_ptr<rt::Engine> engine;
    std::vector<std::string> logLines;
    rt::GameObject* canvas = nullptr;
    rt::GameObject* normal = nullptr;
    rt::GameObject* popup = nullptr;
    rt::GameObject* mask = nullptr;
    rt::GameObject* fix = nullptr;
};

}  // namespace shelltest
