// A renderer that records what the UI draws (and measures text as fixed-width letters), a
// backend that offers it, and a fixture with an engine, a root canvas and pointer helpers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Renderer.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "support/NullBackend.h"
#include "support/ResetTest.h"

namespace uitest {

class FakeTexture : public rt::Texture {
  public:
    FakeTexture(int w, int h, std::string label = {}) : w_(w), h_(h), label_(std::move(label)) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    const std::string& Label() const { return label_; }

  private:
    int w_, h_;
    std::string label_;
};

class FakeFont : public rt::Font {};

struct DrawCall {
    const rt::Texture* texture;
    std::vector<rt::Vertex> vertices;
    std::vector<int> indices;
};

class FakeRenderer : public rt::IRenderer {
  public:
    // Letters are half the pixel size wide; a line is 1.25 pixel sizes high.
    static float LetterWidth(int pixelSize) { return static_cast<float>(pixelSize) * 0.5f; }

    rt::Vec2 CanvasSize() const override { return canvas; }
    void SetCanvasSize(rt::Vec2 size) override {
        canvas = size;
        ++canvasSizeSets;
    }
    rt::Vec2 OutputSize() const override { return output; }
    void BeginFrame(rt::Color) override {
        draws.clear();
        clips.clear();
    }
    void DrawGeometry(const rt::Texture* texture, std::span<const rt::Vertex> vertices,
                      std::span<const int> indices) override {
        draws.push_back(
            {texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    }
    std::shared_ptr<rt::Texture> RenderText(const rt::Font& font, int pixelSize,
                                            std::string_view utf8) override {
        rendered.emplace_back(utf8);
        const rt::Vec2 size = MeasureText(font, pixelSize, utf8);
        return std::make_shared<FakeTexture>(static_cast<int>(size.x), static_cast<int>(size.y),
                                             std::string(utf8));
    }
    rt::Vec2 MeasureText(const rt::Font&, int pixelSize, std::string_view utf8) override {
        int letters = 0;
        for (char c : utf8) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return {LetterWidth(pixelSize) * static_cast<float>(letters),
                static_cast<float>(pixelSize) * 1.25f};
    }
    void PushClip(rt::Rect rect) override { clips.push_back(rect); }
    void PopClip() override { clips.push_back({-1, -1, -1, -1}); }
    void EndFrame() override {}
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }

    rt::Vec2 canvas{1334, 750};
    rt::Vec2 output{1334, 750};
    int canvasSizeSets = 0;
    std::vector<DrawCall> draws;
    std::vector<rt::Rect> clips;  // pushes, and {-1,-1,-1,-1} for each pop
    std::vector<std::string> rendered;
};

class DrawingBackend : public testsupport::NullBackend {
  public:
    rt::IRenderer* Renderer() override { return &renderer; }
    FakeRenderer renderer;
};

class UITest : public testsupport::ResetTest {
  protected:
    void SetUp() override {
        ResetTest::SetUp();
        engine = std::make_unique<rt::Engine>(backend, "");
        engine->Events().SetDragThreshold(20);
        canvas = &scene().CreateObject("Canvas");
        canvas->AddComponent<rt::Canvas>();
    }
    void TearDown() override {
        engine.reset();
        ResetTest::TearDown();
    }

    rt::Scene& scene() { return engine->GetScene(); }
    rt::EventSystem& events() { return engine->Events(); }
    FakeRenderer& renderer() { return backend.renderer; }

    // Runs one frame of 1/60 s and draws it.
    void Frame() { engine->RunFrame(1.0 / 60, true); }

    // An object of `size` centred at `position` in its parent (the canvas by default).
    rt::GameObject& Make(const std::string& name, rt::Vec2 size, rt::Vec2 position = {},
                         rt::GameObject* parent = nullptr) {
        rt::GameObject& o = scene().CreateObject(name, parent ? parent : canvas);
        o.Transform().SetCentered(size, position);
        return o;
    }
    // The same with an image on it, so the pointer can hit it.
    rt::GameObject& MakeImage(const std::string& name, rt::Vec2 size, rt::Vec2 position = {},
                              rt::GameObject* parent = nullptr) {
        rt::GameObject& o = Make(name, size, position, parent);
        o.AddComponent<rt::Image>();
        return o;
    }

    // Canvas point of a position relative to the canvas centre.
    static rt::Vec2 At(rt::Vec2 fromCentre) { return {667 + fromCentre.x, 375 + fromCentre.y}; }

    void Pointer(rt::PointerEvent::Type type, rt::Vec2 canvasPoint) {
        engine->Input().pointer.push_back({type, canvasPoint, 0});
    }
    // Press and release at one point, then a frame.
    void Tap(rt::Vec2 canvasPoint) {
        Pointer(rt::PointerEvent::Type::Down, canvasPoint);
        Pointer(rt::PointerEvent::Type::Up, canvasPoint);
        Frame();
    }
    // Press at `from`, move in `steps` frames to `to`, release there.
    void Drag(rt::Vec2 from, rt::Vec2 to, int steps = 4) {
        Pointer(rt::PointerEvent::Type::Down, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Pointer(rt::PointerEvent::Type::Move, from + (to - from) * t);
            Frame();
        }
        Pointer(rt::PointerEvent::Type::Up, to);
        Frame();
    }

    DrawingBackend backend;
    std::unique_ptr<rt::Engine> engine;
    rt::GameObject* canvas = nullptr;
};

}  // namespace uitest
