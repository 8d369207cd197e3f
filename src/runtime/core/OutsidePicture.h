// Pictures that come from outside the game (a player's photo stored by the phone): what is
// checked before one is decoded. Only PNG and JPEG files are taken, of at most kMaxBytes, and
// their header must declare a size the game can decode without running out of memory; the
// size is read from the header itself, so a small file that claims a huge picture is refused
// before anything is allocated for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class OutsidePicture {
  public:
    static constexpr size_t kMaxBytes = 16 * 1024 * 1024;
    static constexpr int kMaxSide = 8192;
    static constexpr int64_t kMaxPixels = 32 * 1000 * 1000;

    enum class Format { Png, Jpeg };
    // What a picture is cut to: its middle square, or the circle in that square (clear
    // outside it, with a soft edge), for round frames.
    enum class Cut { Square, Circle };
    // Why a picture was refused, for a message the player understands.
    enum class Refusal { None, Missing, NotAPicture, TooManyBytes, BadDimensions, Damaged };

    struct Header {
        Format format = Format::Png;
        int width = 0;
        int height = 0;
    };
    struct Reading {
        std::optional<Header> header;
        Refusal refusal = Refusal::None;
        std::string reason;  // why it was refused, for the log
    };

    // The format and size the bytes declare, within the limits; otherwise the refusal and
    // its reason.
    static Reading CheckHeader(std::string_view bytes);
};

}  // namespace rt
