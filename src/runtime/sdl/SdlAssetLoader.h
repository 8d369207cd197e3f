// Pictures and fonts for an SDL renderer. An SVG is rasterised at the size asked for times the
// output scale, so it stays crisp in a large window, while the game keeps seeing its size in
// canvas units; a PNG is taken as it is.
#pragma once

#include "runtime/core/Backend.h"

namespace rt {

class SdlRenderer;

class SdlAssetLoader final : public AssetLoader {
  public:
    // `decodeInTheBackground`: pictures from outside are decoded on a worker thread (a window's
    // frames go on meanwhile), else at the next frame.
    explicit SdlAssetLoader(SdlRenderer& renderer, bool decodeInTheBackground = false)
        : renderer_(renderer), decodeInTheBackground_(decodeInTheBackground) {}

    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file, Vec2 size) override;
    std::shared_ptr<Font> LoadFont(const std::filesystem::path& file) override;
    std::optional<OutsidePicture::Square> DecodeOutside(std::string_view bytes, int side,
                                                        OutsidePicture::Cut cut,
                                                        std::string* whyNot) const override;
    std::shared_ptr<Texture> MakeOutsideTexture(const OutsidePicture::Square& square,
                                                std::string* whyNot) override;
    bool DecodesInTheBackground() const override { return decodeInTheBackground_; }

    // The largest side, in pixels, that a picture may be rasterised at.
    static constexpr int kMaxPixels = 4096;

  private:
    std::shared_ptr<Texture> LoadSvg(const std::filesystem::path& file, Vec2 size);

    SdlRenderer& renderer_;
    bool decodeInTheBackground_;
};

}  // namespace rt
