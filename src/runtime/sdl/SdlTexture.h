// A picture on an SDL renderer. A loaded picture reports its size in canvas units, though the
// pixels behind it may be finer (an SVG rasterised at the output scale stays crisp); rendered
// text reports its pixels, since the text drawer picks the pixel size itself.
#pragma once

#include <cmath>
#include <memory>

#include "runtime/core/Math.h"
#include "runtime/core/Renderer.h"

struct SDL_Texture;

namespace rt {

class SdlContext;

class SdlTexture final : public Texture {
  public:
    SdlTexture(std::shared_ptr<SdlContext> context, SDL_Texture* texture, Vec2 logicalSize,
               bool opaque = false);
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;
    ~SdlTexture() override;

    int Width() const override { return static_cast<int>(std::lround(logicalSize_.x)); }
    int Height() const override { return static_cast<int>(std::lround(logicalSize_.y)); }
    // The size the game sees, unrounded.
    Vec2 LogicalSize() const { return logicalSize_; }
    // The SDL texture behind it.
    SDL_Texture* Handle() const { return texture_; }
    // Every pixel fully covers what is under it: an untinted copy needs no blending.
    bool Opaque() const { return opaque_; }

  private:
    std::shared_ptr<SdlContext> context_;
    SDL_Texture* texture_;
    Vec2 logicalSize_;
    bool opaque_;
};

}  // namespace rt
