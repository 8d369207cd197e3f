// IRenderer on an SDL renderer: a window's or the software renderer of an off-screen picture.
// The canvas is scaled uniformly onto the output and centred; the bars where the shapes differ
// stay black. Canvas y grows upwards, output pixels downwards.
#pragma once

#include <memory>
#include <vector>

#include "runtime/core/Renderer.h"
#include "runtime/sdl/Picture.h"

struct SDL_Surface;
struct SDL_Vertex;

namespace rt {

class SdlContext;
class SdlTexture;
class SoftwareDrawing;

class SdlRenderer final : public IRenderer {
  public:
    explicit SdlRenderer(std::shared_ptr<SdlContext> context);
    ~SdlRenderer() override;

    Vec2 CanvasSize() const override { return canvasSize_; }
    void SetCanvasSize(Vec2 size) override;
    Vec2 OutputSize() const override;

    void BeginFrame(Color clear) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) override;
    // Text at exactly `pixelSize`; the texture's size is its pixels (the caller scales).
    std::shared_ptr<Texture> RenderText(const Font& font, int pixelSize,
                                        std::string_view utf8) override;
    Vec2 MeasureText(const Font& font, int pixelSize, std::string_view utf8) override;
    void PushClip(Rect canvasRect) override;
    void PopClip() override;
    void EndFrame() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    // What was drawn last, as a picture in memory (empty when it cannot be read).
    Picture Capture();

    // Output pixels per canvas unit.
    float Scale() const;
    // Output pixel (y down from the top edge) to canvas point (y up), and back.
    Vec2 PixelToCanvas(Vec2 pixel) const;
    Vec2 CanvasToPixel(Vec2 canvas) const;

    // A texture made from a picture, drawn with alpha blending; nullptr when that failed.
    std::shared_ptr<SdlTexture> MakeTexture(SDL_Surface* surface, Vec2 logicalSize);
    const std::shared_ptr<SdlContext>& Context() const { return context_; }

  private:
    struct Mapping {
        float scale;
        Vec2 offset;  // pixel position of the canvas's top-left corner
    };
    Mapping CurrentMapping() const;
    void ApplyClip();
    // Clears the frame unless its first drawing already hides every pixel of the output.
    void ClearUnlessCovered(const SdlTexture* texture);
    bool CoversOutput(const SdlTexture* texture) const;

    std::shared_ptr<SdlContext> context_;
    Vec2 canvasSize_{1334, 750};
    Mapping frameMapping_{1, {}};
    std::vector<Rect> clips_;
    bool clipEmpty_ = false;
    bool clipIsOutput_ = false;  // the clip leaves every output pixel drawable
    bool clearPending_ = false;
    Color clear_ = Color::Black();
    std::vector<SDL_Vertex> vertices_;  // reused from call to call
    // Set for SDL's software renderer, whose textured triangles need care (see there).
    std::unique_ptr<SoftwareDrawing> softwareDrawing_;
};

}  // namespace rt
