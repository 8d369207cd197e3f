// What the game draws with: textured or plain triangles in canvas space (the reference screen,
// x to the right and y upwards), text rendered to textures, and axis-aligned clipping. The SDL
// backend implements it for the window and, with SDL's software renderer, for screenshots.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "runtime/core/Math.h"

namespace rt {

// A picture held by the backend; always owned by shared pointers, so that whoever keeps a frame
// for later (the window's unchanged-frame check) can keep its pictures alive too. Its pixels
// never change once made.
class Texture : public std::enable_shared_from_this<Texture> {
  public:
    virtual ~Texture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

// A font held by the backend; it renders at any pixel size.
class Font {
  public:
    virtual ~Font() = default;
};

struct Vertex {
    Vec2 position;  // canvas space
    Vec2 uv;        // 0..1 over the texture, v downwards from the top edge
    Color color;
};

class IRenderer {
  public:
    virtual ~IRenderer() = default;

    // The canvas size that is mapped onto the output, uniformly scaled and centred
    // (letterboxed where the shapes differ). The UI scaler sets it from the output's shape;
    // it starts at the reference size 1334 x 750.
    virtual Vec2 CanvasSize() const = 0;
    virtual void SetCanvasSize(Vec2 size) = 0;
    // The output size in pixels (window or screenshot).
    virtual Vec2 OutputSize() const = 0;

    virtual void BeginFrame(Color clear) = 0;
    // Triangles, three indices each; a null texture draws plain colour.
    virtual void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) = 0;
    // White text on a transparent texture, tinted by the vertex colour when drawn.
    virtual std::shared_ptr<Texture> RenderText(const Font& font, int pixelSize,
                                                std::string_view utf8) = 0;
    // Size in pixels of a line of text at a pixel size.
    virtual Vec2 MeasureText(const Font& font, int pixelSize, std::string_view utf8) = 0;
    // Clipping to a canvas rectangle; nested clips intersect.
    virtual void PushClip(Rect canvasRect) = 0;
    virtual void PopClip() = 0;
    virtual void EndFrame() = 0;

    // A desaturated copy of a picture, for the grey look of items that are not available;
    // nullptr when the backend cannot make one (the item is then only tinted grey).
    virtual std::shared_ptr<Texture> MakeGreyCopy(const Texture& /*texture*/) { return nullptr; }

    // Writes what was drawn last to a PNG file.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
};

}  // namespace rt
