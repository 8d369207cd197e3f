// The window's renderer as the game sees it: each frame is kept as a list of what was asked for
// (the clear colour, the canvas and output sizes, geometry and clips, in order) and handed to the
// real renderer only when it differs from the frame on screen. A screen that stands still then
// costs the walk over the UI and one comparison a frame, not a screen of pixels; anything that
// moves, fades, changes text or reacts to a tap changes the list and is drawn that same frame.
// Pictures are compared by identity. That is sound: a picture's pixels never change once made,
// and the frame on screen holds its pictures, so no new picture can take the address of one in it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/Renderer.h"

namespace rt {

class UnchangedFrameSkipper final : public IRenderer {
  public:
    // Draws onto `target`, which must outlive it.
    explicit UnchangedFrameSkipper(IRenderer& target) : target_(target) {}

    Vec2 CanvasSize() const override { return target_.CanvasSize(); }
    void SetCanvasSize(Vec2 size) override { target_.SetCanvasSize(size); }
    Vec2 OutputSize() const override { return target_.OutputSize(); }

    void BeginFrame(Color clear) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) override;
    std::shared_ptr<Texture> RenderText(const Font& font, int pixelSize,
                                        std::string_view utf8) override {
        return target_.RenderText(font, pixelSize, utf8);
    }
    Vec2 MeasureText(const Font& font, int pixelSize, std::string_view utf8) override {
        return target_.MeasureText(font, pixelSize, utf8);
    }
    void PushClip(Rect canvasRect) override;
    void PopClip() override;
    // Hands the frame to the real renderer when it differs from the one on screen, when a
    // redraw was asked for, and never while held.
    void EndFrame() override;
    std::shared_ptr<Texture> MakeGreyCopy(const Texture& texture) override {
        return target_.MakeGreyCopy(texture);
    }
    // The real renderer's last drawing: the frame on screen.
    bool SaveScreenshot(const std::filesystem::path& file) override {
        return target_.SaveScreenshot(file);
    }

    // Whether the last frame was drawn, and so is to be presented.
    bool LastFrameDrawn() const { return lastDrawn_; }
    // The picture on screen is lost (the window was uncovered or resized): the next frame is
    // drawn whatever it holds.
    void RedrawNextFrame() { redraw_ = true; }
    // While held (a minimised window) no frame is drawn; the first one after is drawn whole.
    void SetHeld(bool held);

  private:
    struct Command {
        enum class Kind : uint8_t { Geometry, PushClip, PopClip };
        Kind kind = Kind::Geometry;
        const Texture* texture = nullptr;
        Rect clip{};
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool operator==(const Command&) const = default;
    };
    struct Frame {
        Color clear;
        Vec2 canvasSize, outputSize;
        std::vector<Command> commands;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        // The frame's pictures, held while it may be compared with the next one.
        std::vector<std::shared_ptr<const Texture>> textures;
        // False when a picture could not be held, so identity says nothing: always drawn.
        bool comparable = true;

        void Clear();
        bool SameAs(const Frame& other) const;
    };
    void Draw(const Frame& frame);

    IRenderer& target_;
    Frame frame_;  // the frame being made
    Frame shown_;  // the frame on screen
    bool redraw_ = true;
    bool held_ = false;
    bool lastDrawn_ = false;
};

}  // namespace rt
