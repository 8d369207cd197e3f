// What a backend gives the engine: events, drawing, sound, device services and the loading of
// pictures and fonts. The SDL window and the headless runner are the two backends.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Audio.h"
#include "runtime/core/Math.h"
#include "runtime/core/OutsidePicture.h"
#include "runtime/core/Platform.h"
#include "runtime/core/Renderer.h"

namespace rt {

class Engine;

class AssetLoader {
  public:
    virtual ~AssetLoader() = default;
    // A picture file; an SVG is rasterised at `size` pixels when given (else its own size).
    virtual std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file, Vec2 size) = 0;
    virtual std::shared_ptr<Font> LoadFont(const std::filesystem::path& file) = 0;
    // A picture from outside the game (OutsidePicture.h), bytes whose structure has passed the
    // checks: decoded, cut to its middle square (or that square's circle) and scaled down to
    // at most side x side pixels; nullopt, with the reason, when it cannot be decoded. Safe on
    // any thread: it touches nothing of the loader's.
    virtual std::optional<OutsidePicture::Square> DecodeOutside(std::string_view /*bytes*/,
                                                                int /*side*/,
                                                                OutsidePicture::Cut /*cut*/,
                                                                std::string* whyNot) const {
        *whyNot = "this backend decodes no pictures";
        return std::nullopt;
    }
    // On the main thread: the texture of a decoded picture; nullptr, with the reason, when it
    // cannot be made.
    virtual std::shared_ptr<Texture> MakeOutsideTexture(const OutsidePicture::Square& /*square*/,
                                                        std::string* whyNot) {
        *whyNot = "this backend draws no pictures";
        return nullptr;
    }
    // Whether pictures from outside are decoded on a worker thread while the frames go on (a
    // window), or at the start of the next frame (a run whose frames are game time).
    virtual bool DecodesInTheBackground() const { return false; }
};

class Backend {
  public:
    virtual ~Backend() = default;
    // Delivers this frame's platform events to the engine: input, back key, focus, pause and
    // quit requests.
    virtual void PollEvents(Engine& engine) = 0;
    // Where frames are drawn; nullptr when nothing is to be drawn.
    virtual IRenderer* Renderer() = 0;
    virtual void Present() = 0;
    virtual IAudio& Audio() = 0;
    virtual IPlatform& Platform() = 0;
    virtual AssetLoader& Loader() = 0;
};

}  // namespace rt
