/*
 * Finds the format and size of a picture from its header bytes without decoding a pixel.
 * CheckHeader limits the byte count, picks a reader by the leading signature and then checks the
 * dimensions that reader brought back. A Reading begins with no refusal and no header, so a reader
 * returns an empty one for success, and the header is filled in only once every check has passed.
 */
#include "runtime/core/OutsidePicture.h"

namespace rt {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

uint32_t BigEndian32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    // Going through uint8_t stops a byte of 0x80 or more from being sign-extended over the other
    // bits where char is signed. The bytes 00 00 01 00 give 256. The caller must make sure that
    // four bytes are there.
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

uint32_t BigEndian16(std::string_view bytes, size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 8) |
           static_cast<uint8_t>(bytes[at + 1]);
}

OutsidePicture::Reading Refuse(OutsidePicture::Refusal refusal, std::string reason) {
    OutsidePicture::Reading reading;
    reading.refusal = refusal;
    reading.reason = std::move(reason);
    return reading;
}

// The first chunk of a PNG must be its 13-byte header with the width and the height.
OutsidePicture::Reading ReadPng(std::string_view bytes, uint32_t* width, uint32_t* height) {
    // Signature 8, chunk length 4 and type 4, then 13 bytes of data: 29 in all. The width
    // therefore starts at 16 and the height at 20, both covered by the size test.
    constexpr size_t kHeaderEnd = 8 + 8 + 13;
    if (bytes.size() < kHeaderEnd || BigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") {
        return Refuse(OutsidePicture::Refusal::Damaged, "a PNG picture without its header");
    }
    *width = BigEndian32(bytes, 16);
    *height = BigEndian32(bytes, 20);
    return {};
}

bool IsFrameMarker(uint8_t marker) {
    // SOF0..SOF15, except DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments of a JPEG up to its first frame header, which holds the size.
OutsidePicture::Reading ReadJpeg(std::string_view bytes, uint32_t* width, uint32_t* height) {
    const auto damaged = [](const char* why) {
        return Refuse(OutsidePicture::Refusal::Damaged, std::string("a JPEG picture ") + why);
    };
    // CheckHeader has already matched the two opening bytes, so the walk starts behind them.
    size_t at = 2;
    while (true) {
        if (at >= bytes.size()) return damaged("that ends before its frame header");
        if (static_cast<uint8_t>(bytes[at]) != 0xFF) return damaged("with a broken segment");
        while (at < bytes.size() && static_cast<uint8_t>(bytes[at]) == 0xFF) ++at;  // fill bytes
        if (at >= bytes.size()) return damaged("that ends before its frame header");
        const uint8_t marker = static_cast<uint8_t>(bytes[at]);
        ++at;
        // These markers stand alone, so the next marker follows at once and there is no length to
        // skip.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
        // The image ends or its scan data begins here, and the size must have come before either.
        if (marker == 0xD9 || marker == 0xDA) return damaged("without a frame header");
        if (at + 2 > bytes.size()) return damaged("that ends inside a segment");
        const size_t length = BigEndian16(bytes, at);
        // The length counts its own two bytes, so less than 2 is impossible. With the end checked
        // too, the reads below stay in range and each round moves forward.
        if (length < 2 || at + length > bytes.size()) return damaged("with a broken segment");
        if (IsFrameMarker(marker)) {
            // Length 2, precision 1, height 2, width 2 and component count 1 make 8 bytes, which
            // puts the height at offset 3 and the width at 5.
            if (length < 8) return damaged("with a broken frame header");
            *height = BigEndian16(bytes, at + 3);
            *width = BigEndian16(bytes, at + 5);
            return {};
        }
        at += length;
    }
}

}  // namespace

OutsidePicture::Reading OutsidePicture::CheckHeader(std::string_view bytes) {
    if (bytes.size() > kMaxBytes) {
        return Refuse(Refusal::TooManyBytes, "the picture has " + std::to_string(bytes.size()) +
                                                 " bytes, more than " + std::to_string(kMaxBytes));
    }
    Header header;
    uint32_t width = 0, height = 0;
    Reading reading;
    if (bytes.starts_with(kPngSignature)) {
        header.format = Format::Png;
        reading = ReadPng(bytes, &width, &height);
    } else if (bytes.starts_with("\xff\xd8")) {
        header.format = Format::Jpeg;
        reading = ReadJpeg(bytes, &width, &height);
    } else {
        return Refuse(Refusal::NotAPicture, "not a PNG or JPEG picture");
    }
    if (reading.refusal != Refusal::None) return reading;
    // Multiplied in 64 bits because the sides are still unchecked: 65536 x 65536 would wrap to 0
    // in 32 bits. The pixel limit matters besides the side limit, as 8192 x 8192 passes the latter
    // but has 67108864 pixels.
    const uint64_t pixels = static_cast<uint64_t>(width) * height;
    if (width == 0 || height == 0 || width > static_cast<uint32_t>(kMaxSide) ||
        height > static_cast<uint32_t>(kMaxSide) || pixels > static_cast<uint64_t>(kMaxPixels)) {
        return Refuse(Refusal::BadDimensions, "a picture of " + std::to_string(width) + " x " +
                                                  std::to_string(height) +
                                                  " pixels, beyond what the game decodes");
    }
    // Both sides are at most kMaxSide by now, so they fit an int.
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    reading.header = header;
    return reading;
}

}  // namespace rt
