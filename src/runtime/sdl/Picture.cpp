/*
 * Moves pictures between files, SDL surfaces and plain RGBA memory. Reading goes through
 * PictureOfSurface, which brings a surface of another pixel format to tightly packed rows; writing
 * wraps those rows in a temporary surface. Surfaces made here are freed here, while one passed to
 * PictureOfSurface stays with its caller.
 */
#include "runtime/sdl/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace rt {

Color Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[at] / 255.0f, rgba[at + 1] / 255.0f, rgba[at + 2] / 255.0f, rgba[at + 3] / 255.0f};
}

std::optional<Picture> ReadPicture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return std::nullopt;
    std::optional<Picture> picture = PictureOfSurface(loaded);
    SDL_FreeSurface(loaded);
    return picture;
}

std::optional<Picture> PictureOfSurface(SDL_Surface* surface) {
    // RGBA32 names the byte order in memory, so red comes first on little- and big-endian machines
    // alike.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted) return std::nullopt;
    Picture picture;
    picture.width = converted->w;
    picture.height = converted->h;
    const size_t row = static_cast<size_t>(converted->w) * 4;
    picture.rgba.resize(row * static_cast<size_t>(converted->h));
    SDL_LockSurface(converted);
    // Copied row by row because a surface's pitch may be larger than width * 4; the padding must
    // not end up in rgba.
    for (int y = 0; y < converted->h; ++y) {
        std::memcpy(picture.rgba.data() + row * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(converted->pixels) +
                        static_cast<size_t>(converted->pitch) * static_cast<size_t>(y),
                    row);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return picture;
}

bool WritePicture(const Picture& picture, const std::filesystem::path& file) {
    // SDL would read height rows of width * 4 bytes from the buffer, so a size that disagrees with
    // the dimensions is refused first.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4) {
        return false;
    }
    // SDL only reads the pixels here; the surface does not own them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32,
        picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace rt
