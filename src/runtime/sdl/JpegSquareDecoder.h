// A JPEG from outside the game decoded with libjpeg straight into a SquareShrinker, one row at
// a time and scaled down by libjpeg itself (to an eighth, a quarter or a half, as far as the
// head size allows), so a camera photo is never held at full size. Every error is an error, a
// picture whose data runs out early is refused, a progressive picture may have at most
// OutsidePicture::kMaxScans scans, and libjpeg's warnings are kept quiet.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/sdl/Picture.h"

namespace rt {

// The middle square of the JPEG of width x height pixels (as its checked frame header
// declares) at most side x side pixels; nullopt, with the reason, when it cannot be decoded.
std::optional<Picture> DecodeJpegSquare(std::string_view bytes, int width, int height, int side,
                                        std::string* whyNot);

// How far libjpeg may scale a width x height picture down (1, 2, 4 or 8) so that its middle
// square keeps at least `side` pixels a side.
int JpegScaleDown(int width, int height, int side);

}  // namespace rt
