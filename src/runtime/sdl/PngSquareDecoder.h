// A PNG from outside the game decoded with libpng straight into a SquareShrinker, one row at a
// time (the seven passes of an interlaced picture too), so no more than a row of it is ever
// held. Every fault is an error: a read past the end of the bytes, a wrong check sum, even in
// a chunk the picture could do without, and what libpng calls a benign error; its warnings
// are kept quiet.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/sdl/Picture.h"

namespace rt {

// The middle square of the PNG of width x height pixels (as its checked header declares) at
// most side x side pixels; nullopt, with the reason, when it cannot be decoded or decodes to
// another size.
std::optional<Picture> DecodePngSquare(std::string_view bytes, int width, int height, int side,
                                       std::string* whyNot);

}  // namespace rt
