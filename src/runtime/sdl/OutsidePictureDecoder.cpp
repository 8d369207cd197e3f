/*
 * Turns the bytes of an outside picture into a small square one, optionally cut to a circle. The
 * structure check comes first, and its header picks the PNG or JPEG decoder and gives it the
 * declared size; a picture already decoded goes through the same kind of shrinker row by row.
 */
#include "runtime/sdl/OutsidePictureDecoder.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/OutsidePicture.h"
#include "runtime/sdl/JpegSquareDecoder.h"
#include "runtime/sdl/PngSquareDecoder.h"
#include "runtime/sdl/SquareShrinker.h"

namespace rt {

Picture SquareDownscale(const Picture& picture, int side) {
    SquareShrinker shrinker(picture.width, picture.height, side);
    for (int y = 0; y < picture.height; ++y) {
        // The cast comes before the multiplications so that the byte offset is computed in size_t
        // and cannot overflow int.
        shrinker.AddPixels(y, picture.rgba.data() + static_cast<size_t>(y) * picture.width * 4, 0,
                           1, picture.width);
    }
    return shrinker.Finish();
}

std::optional<Picture> DecodeOutsidePicture(std::string_view bytes, int side,
                                            OutsidePicture::Cut cut, std::string* whyNot) {
    const OutsidePicture::Reading reading = OutsidePicture::CheckStructure(bytes);
    if (!reading.header) {
        *whyNot = reading.reason;
        return std::nullopt;
    }
    const OutsidePicture::Header& header = *reading.header;
    std::optional<Picture> square =
        header.format == OutsidePicture::Format::Png
            ? DecodePngSquare(bytes, header.width, header.height, side, whyNot)
            : DecodeJpegSquare(bytes, header.width, header.height, side, whyNot);
    // A failed decode skips the cut and is returned as nullopt.
    if (square && cut == OutsidePicture::Cut::Circle) CutCircle(*square);
    return square;
}

void CutCircle(Picture& picture) {
    // The radius also serves as the centre on both axes, so in a picture that isn't square the
    // circle lies in the top left square.
    const float radius = static_cast<float>(std::min(picture.width, picture.height)) / 2;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - radius;
            const float dy = static_cast<float>(y) + 0.5f - radius;
            // Coverage falls from 1 to 0 over one pixel across the rim, which smooths the edge. In
            // a 4 x 4 picture the corner's centre is 2.12 from the middle, so cover is 2 - 2.12 +
            // 0.5 = 0.38 and alpha 255 becomes 97.
            const float cover =
                std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            uint8_t& alpha =
                picture.rgba[(static_cast<size_t>(y) * static_cast<size_t>(picture.width) +
                              static_cast<size_t>(x)) *
                                 4 +
                             3];
            // Scaling keeps existing transparency; the colour bytes stay unchanged.
            alpha = static_cast<uint8_t>(std::lround(alpha * cover));
        }
    }
}

}  // namespace rt
