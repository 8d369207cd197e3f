/*
 * Turns picture files, outside pictures and font files into textures and fonts for one SDL
 * renderer. Files are read into an SDL surface, which the renderer makes into a texture and which
 * is then freed here. Outside pictures take two steps: DecodeOutside yields plain pixels, and
 * MakeOutsideTexture later hands them to the renderer.
 */
#include "runtime/sdl/SdlAssetLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/sdl/OutsidePictureDecoder.h"
#include "runtime/sdl/SdlFont.h"
#include "runtime/sdl/SdlRenderer.h"
#include "runtime/sdl/SdlTexture.h"

namespace rt {
namespace {

bool IsSvg(const std::filesystem::path& file) {
    std::string ending = file.extension().string();
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == ".svg";
}

// At scale 1.5, 100 units become 150 pixels. A size that rounds to 0 becomes 1, which also keeps
// it clear of the 0 x 0 that RasteriseSvg takes as the file's own size. Each side is clamped by
// itself.
int ToPixels(float units, float scale) {
    return std::clamp(static_cast<int>(std::lround(units * scale)), 1, SdlAssetLoader::kMaxPixels);
}

// Reads an SVG at the given pixel size (0 x 0: the size the file declares).
SDL_Surface* RasteriseSvg(const std::filesystem::path& file, int width, int height) {
    SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!source) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    // The SVG loader leaves the source open, so it is closed here whether or not a surface came
    // back.
    SDL_RWclose(source);
    return surface;
}

}  // namespace

std::shared_ptr<Texture> SdlAssetLoader::LoadTexture(const std::filesystem::path& file, Vec2 size) {
    if (IsSvg(file)) return LoadSvg(file, size);
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        Log::Error("picture " + file.string() + " cannot be read: " + IMG_GetError());
        return nullptr;
    }
    // The size asked for counts only for an SVG; other pictures measure as many canvas units as
    // they have pixels.
    const Vec2 logical{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    std::shared_ptr<Texture> texture = renderer_.MakeTexture(surface, logical);
    SDL_FreeSurface(surface);
    return texture;
}

std::shared_ptr<Texture> SdlAssetLoader::LoadSvg(const std::filesystem::path& file, Vec2 size) {
    const float scale = renderer_.Scale();
    Vec2 logical = size;
    SDL_Surface* surface = nullptr;
    // Both sides must be given; if either is 0 or less, the file's own size is used for both.
    if (size.x > 0 && size.y > 0) {
        surface = RasteriseSvg(file, ToPixels(size.x, scale), ToPixels(size.y, scale));
    } else {
        // The file's own size is its size in canvas units; draw it finer when the output is.
        surface = RasteriseSvg(file, 0, 0);
        if (surface) {
            logical = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
            // The first reading gives the size in units, and a second one the pixels: a 64 x 32
            // file at scale 2 is drawn at 128 x 64 while its logical size stays 64 x 32. Within
            // 0.01 of scale 1 the first surface is kept.
            if (std::abs(scale - 1.0f) > 0.01f) {
                SDL_FreeSurface(surface);
                surface =
                    RasteriseSvg(file, ToPixels(logical.x, scale), ToPixels(logical.y, scale));
            }
        }
    }
    // Catches a failure of the second rasterising as well as of the first.
    if (!surface) {
        Log::Error("picture " + file.string() + " cannot be read: " + IMG_GetError());
        return nullptr;
    }
    std::shared_ptr<Texture> texture = renderer_.MakeTexture(surface, logical);
    SDL_FreeSurface(surface);
    return texture;
}

// Touches neither the renderer nor the loader's own state, since it may run on a worker thread;
// work that needs the renderer belongs in MakeOutsideTexture.
std::optional<OutsidePicture::Square> SdlAssetLoader::DecodeOutside(std::string_view bytes,
                                                                    int side,
                                                                    OutsidePicture::Cut cut,
                                                                    std::string* whyNot) const {
    std::optional<Picture> picture = DecodeOutsidePicture(bytes, side, cut, whyNot);
    if (!picture) return std::nullopt;
    // The decoded picture is square, so its width serves as the side; the pixels are moved, not
    // copied.
    return OutsidePicture::Square{picture->width, std::move(picture->rgba)};
}

std::shared_ptr<Texture> SdlAssetLoader::MakeOutsideTexture(const OutsidePicture::Square& square,
                                                            std::string* whyNot) {
    // SDL only reads the pixels here; the surface does not own them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(square.rgba.data()), square.side, square.side, 32, square.side * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        *whyNot = std::string("the picture cannot be drawn: ") + SDL_GetError();
        return nullptr;
    }
    const Vec2 logical{static_cast<float>(square.side), static_cast<float>(square.side)};
    std::shared_ptr<Texture> texture = renderer_.MakeTexture(surface, logical);
    // Frees the surface only; the pixels still belong to the square.
    SDL_FreeSurface(surface);
    // A missing texture comes without a reason, so a general one is given to the caller.
    if (!texture) *whyNot = "the picture cannot be drawn";
    return texture;
}

std::shared_ptr<Font> SdlAssetLoader::LoadFont(const std::filesystem::path& file) {
    return SdlFont::Open(renderer_.Context(), file);
}

}  // namespace rt
