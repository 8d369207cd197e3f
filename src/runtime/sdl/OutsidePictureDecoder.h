// Decoding a picture from outside the game (see OutsidePicture.h): its structure is checked
// first, the decoder is the one of the format the header names (never a guess from the
// content), and the picture is cut to its middle square and scaled down to at most side x side
// pixels as it is decoded, so a camera photo is never held at full size (PngSquareDecoder.h,
// JpegSquareDecoder.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/OutsidePicture.h"
#include "runtime/sdl/Picture.h"

namespace rt {

// The picture, square (or that square's circle), at most side x side pixels; nullopt, with
// the reason, when the bytes are refused or cannot be decoded.
std::optional<Picture> DecodeOutsidePicture(std::string_view bytes, int side,
                                            OutsidePicture::Cut cut, std::string* whyNot);

// A square picture of at most side x side pixels: the middle square of `picture`, each pixel
// the average of the pixels it covers (weighted by their opacity).
Picture SquareDownscale(const Picture& picture, int side);
// Clears a square picture outside its inscribed circle, softly over a pixel at the edge.
void CutCircle(Picture& picture);

}  // namespace rt
