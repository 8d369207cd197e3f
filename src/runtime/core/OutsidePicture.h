// Pictures that come from outside the game (a player's photo stored by the phone): what is
// checked before one is decoded. Only PNG and JPEG files are taken, of at most kMaxBytes, whose
// header declares a size the game can decode without running out of memory, and whose whole
// structure holds together: every PNG chunk inside the file with its check sum right, up to
// the closing IEND; every JPEG segment inside the file, at most kMaxScans scans, up to the end
// marker. The size is read from the header itself, so a small file that claims a huge picture
// is refused before anything is allocated for it, and a damaged or cut file never reaches a
// decoder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class OutsidePicture {
  public:
    static constexpr size_t kMaxBytes = 16 * 1024 * 1024;
    static constexpr int kMaxSide = 8192;
    static constexpr int64_t kMaxPixels = 32 * 1000 * 1000;
    // A progressive JPEG passes over the whole picture once a scan; encoders write about ten.
    static constexpr int kMaxScans = 100;

    enum class Format { Png, Jpeg };
    // What a picture is cut to: its middle square, or the circle in that square (clear
    // outside it, with a soft edge), for round frames.
    enum class Cut { Square, Circle };
    // Why a picture was refused, for a message the player understands.
    enum class Refusal {
        None,
        Missing,
        NotAPicture,
        TooManyBytes,
        BadDimensions,
        Damaged,
        Incomplete  // the file stops before the picture's end (a cut or unfinished copy)
    };

    struct Header {
        Format format = Format::Png;
        int width = 0;
        int height = 0;
    };
    // A decoded picture: side x side RGBA pixels, rows from the top edge.
    struct Square {
        int side = 0;
        std::vector<uint8_t> rgba;
    };
    struct Reading {
        std::optional<Header> header;
        Refusal refusal = Refusal::None;
        std::string reason;  // why it was refused, for the log
    };

    // The format and size the bytes declare, when they are within the limits and the file's
    // structure holds together; otherwise the refusal and its reason.
    static Reading CheckStructure(std::string_view bytes);
    // The check sum of a PNG chunk over its type and data (the CRC-32 of ISO 3309).
    static uint32_t ChunkCheckSum(std::string_view typeAndData);
};

}  // namespace rt
