// Pictures and fonts for an SDL renderer. An SVG is rasterised at the size asked for times the
// output scale, so it stays crisp in a large window, while the game keeps seeing its size in
// canvas units; a PNG is taken as it is.
#pragma once

#include "runtime/core/Backend.h"

namespace rt {

class SdlRenderer;

class SdlAssetLoader final : public AssetLoader {
  public:
    explicit SdlAssetLoader(SdlRenderer& renderer) : renderer_(renderer) {}

    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file, Vec2 size) override;
    std::shared_ptr<Font> LoadFont(const std::filesystem::path& file) override;
    std::shared_ptr<Texture> LoadOutsideTexture(std::string_view bytes, int side,
                                                OutsidePicture::Cut cut,
                                                std::string* whyNot) override;

    // The largest side, in pixels, that a picture may be rasterised at.
    static constexpr int kMaxPixels = 4096;

  private:
    std::shared_ptr<Texture> LoadSvg(const std::filesystem::path& file, Vec2 size);

    SdlRenderer& renderer_;
};

}  // namespace rt
