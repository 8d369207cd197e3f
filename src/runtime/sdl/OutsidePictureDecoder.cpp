/*
 * Turns the bytes of an encoded picture into a small square one, optionally cut to a circle.
 * DecodeOutsidePicture drives the steps in order: header check, decoding, size check, conversion
 * to RGBA, downscaling, cut. A failing step fills whyNot and ends the work, so later steps can
 * rely on what earlier ones established. The SDL surface is released on each path once it has been
 * decoded.
 */
#include "runtime/sdl/OutsidePictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/OutsidePicture.h"

namespace rt {
namespace {

// The stream reads straight from `bytes` without copying them, so they must stay in place until
// the load returns. The two loaders leave the stream open, hence the close here; the surface is
// the caller's to free.
SDL_Surface* Decode(std::string_view bytes, OutsidePicture::Format format) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return nullptr;
    SDL_Surface* surface =
        format == OutsidePicture::Format::Png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source);
    SDL_RWclose(source);
    return surface;
}

}  // namespace

// Each output pixel averages a block of the middle square. For 640x480 and side 128 the square is
// 480 and left is 80, so column 0 covers source columns 80 to 82 and column 1 covers 83 to 86.
Picture SquareDownscale(const Picture& picture, int side) {
    const int square = std::min(picture.width, picture.height);
    // Never enlarges: a 50-pixel square asked for at 128 stays 50. The inner max keeps the clamp's
    // bounds in order for an empty picture, which comes back as one clear pixel.
    const int out = std::clamp(side, 1, std::max(square, 1));
    Picture result;
    result.width = out;
    result.height = out;
    result.rgba.assign(static_cast<size_t>(out) * static_cast<size_t>(out) * 4, 0);
    if (square <= 0) return result;
    const int left = (picture.width - square) / 2;
    const int top = (picture.height - square) / 2;
    for (int y = 0; y < out; ++y) {
        // One block ends where the next begins, so no source row is skipped or counted twice. As
        // out is at most square, a block holds at least one row.
        const int y0 = top + y * square / out, y1 = top + (y + 1) * square / out;
        for (int x = 0; x < out; ++x) {
            const int x0 = left + x * square / out, x1 = left + (x + 1) * square / out;
            // Colours are summed weighted by opacity, so clear pixels lend no colour.
            uint64_t r = 0, g = 0, b = 0, a = 0, count = 0;
            for (int sy = y0; sy < y1; ++sy) {
                const uint8_t* p = picture.rgba.data() +
                                   (static_cast<size_t>(sy) * static_cast<size_t>(picture.width) +
                                    static_cast<size_t>(x0)) *
                                       4;
                for (int sx = x0; sx < x1; ++sx, p += 4) {
                    r += static_cast<uint64_t>(p[0]) * p[3];
                    g += static_cast<uint64_t>(p[1]) * p[3];
                    b += static_cast<uint64_t>(p[2]) * p[3];
                    a += p[3];
                    ++count;
                }
            }
            uint8_t* q =
                result.rgba.data() +
                (static_cast<size_t>(y) * static_cast<size_t>(out) + static_cast<size_t>(x)) * 4;
            // One opaque red pixel (255) and one clear pixel give r = 65025 and a = 255: red stays
            // 255, while alpha becomes 255 / 2 = 127. A wholly clear block has a = 0 and keeps the
            // zeros from assign.
            if (a > 0) {
                q[0] = static_cast<uint8_t>(r / a);
                q[1] = static_cast<uint8_t>(g / a);
                q[2] = static_cast<uint8_t>(b / a);
            }
            q[3] = static_cast<uint8_t>(count ? a / count : 0);
        }
    }
    return result;
}

std::optional<Picture> DecodeOutsidePicture(std::string_view bytes, int side,
                                            OutsidePicture::Cut cut, std::string* whyNot) {
    const OutsidePicture::Reading reading = OutsidePicture::CheckHeader(bytes);
    if (!reading.header) {
        *whyNot = reading.reason;
        return std::nullopt;
    }
    const OutsidePicture::Header& header = *reading.header;
    SDL_Surface* decoded = Decode(bytes, header.format);
    if (!decoded) {
        *whyNot = std::string("the picture cannot be decoded: ") + IMG_GetError();
        return std::nullopt;
    }
    // The decoder must have read the size the header declared, which the limits were checked on.
    if (decoded->w != header.width || decoded->h != header.height) {
        SDL_FreeSurface(decoded);
        *whyNot = "the picture decodes to another size than its header declares";
        return std::nullopt;
    }
    std::optional<Picture> picture = PictureOfSurface(decoded);
    SDL_FreeSurface(decoded);
    if (!picture) {
        *whyNot = std::string("the picture cannot be converted: ") + SDL_GetError();
        return std::nullopt;
    }
    Picture square = SquareDownscale(*picture, side);
    if (cut == OutsidePicture::Cut::Circle) CutCircle(square);
    return square;
}

void CutCircle(Picture& picture) {
    // The radius also serves as the centre on both axes, so the circle is centred only in a square
    // picture; that is why the cut follows SquareDownscale.
    const float radius = static_cast<float>(std::min(picture.width, picture.height)) / 2;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - radius;
            const float dy = static_cast<float>(y) + 0.5f - radius;
            // Measured from the pixel's centre: at exactly the radius cover is 0.5, half a pixel
            // further in it is 1, half a pixel further out 0.
            const float cover =
                std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            uint8_t& alpha =
                picture.rgba[(static_cast<size_t>(y) * static_cast<size_t>(picture.width) +
                              static_cast<size_t>(x)) *
                                 4 +
                             3];
            alpha = static_cast<uint8_t>(std::lround(alpha * cover));
        }
    }
}

}  // namespace rt
