#include "runtime/core/OutsidePicture.h"

#include <array>

namespace rt {
namespace {

using Refusal = OutsidePicture::Refusal;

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

OutsidePicture::Reading Refuse(Refusal refusal, std::string reason) {
    OutsidePicture::Reading reading;
    reading.refusal = refusal;
    reading.reason = std::move(reason);
    return reading;
}

// ---- PNG: the chunks, from the header to IEND ----

bool IsChunkType(std::string_view type) {
    for (const char c : type) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

// The colour types of the PNG header and the bit depths each may have.
bool IsPixelFormat(uint8_t colorType, uint8_t bitDepth) {
    switch (colorType) {
        case 0:  // grey
            return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 ||
                   bitDepth == 16;
        case 3:  // palette
            return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
        case 2:  // RGB
        case 4:  // grey and alpha
        case 6:  // RGBA
            return bitDepth == 8 || bitDepth == 16;
        default:
            return false;
    }
}

// The first chunk must be the 13-byte header with the size; then every chunk must lie inside
// the file with its check sum right, up to IEND, with picture data on the way.
OutsidePicture::Reading ReadPng(std::string_view bytes, uint32_t* width, uint32_t* height) {
    const auto damaged = [](const char* why) {
        return Refuse(Refusal::Damaged, std::string("a PNG picture ") + why);
    };
    const auto cut = [](const char* why) {
        return Refuse(Refusal::Incomplete, std::string("a PNG picture ") + why);
    };
    constexpr size_t kHeaderEnd = 8 + 8 + 13;
    if (bytes.size() < kHeaderEnd || BigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") {
        return damaged("without its header");
    }
    *width = BigEndian32(bytes, 16);
    *height = BigEndian32(bytes, 20);
    const auto bitDepth = static_cast<uint8_t>(bytes[24]);
    const auto colorType = static_cast<uint8_t>(bytes[25]);
    if (!IsPixelFormat(colorType, bitDepth) || bytes[26] != 0 || bytes[27] != 0 ||
        (bytes[28] != 0 && bytes[28] != 1)) {
        return damaged("with a header of no known pixel format");
    }
    bool pictureData = false;
    for (size_t at = 8;;) {
        if (at + 8 > bytes.size()) return cut("that ends before its last chunk");
        const uint32_t length = BigEndian32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > 0x7FFFFFFFu || !IsChunkType(type)) return damaged("with a broken chunk");
        if (length + 12 > bytes.size() - at) return cut("with a chunk that runs past its end");
        if (OutsidePicture::ChunkCheckSum(bytes.substr(at + 4, 4 + length)) !=
            BigEndian32(bytes, at + 8 + length)) {
            return damaged("with a chunk whose check sum is wrong");
        }
        if (type == "IDAT") pictureData = true;
        if (type == "IEND") {
            if (!pictureData) return damaged("without picture data");
            return {};
        }
        at += 12 + length;
    }
}

// ---- JPEG: the segments, through the scans to the end marker ----

bool IsFrameMarker(uint8_t marker) {
    // SOF0..SOF15, except DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool IsRestartMarker(uint8_t marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

// Where the marker after a scan's coded data stands: the first 0xFF that is neither a stuffed
// zero nor a restart marker. npos when the data runs to the end of the file.
size_t EndOfScanData(std::string_view bytes, size_t at) {
    for (; at + 1 < bytes.size(); ++at) {
        if (static_cast<uint8_t>(bytes[at]) != 0xFF) continue;
        const auto next = static_cast<uint8_t>(bytes[at + 1]);
        if (next == 0x00 || IsRestartMarker(next)) {
            ++at;
        } else if (next != 0xFF) {
            return at;
        }
    }
    return std::string_view::npos;
}

// Walks the segments of a JPEG: one frame header (which holds the size) before the scans, at
// most kMaxScans scans, up to the end marker.
OutsidePicture::Reading ReadJpeg(std::string_view bytes, uint32_t* width, uint32_t* height) {
    const auto damaged = [](const char* why) {
        return Refuse(Refusal::Damaged, std::string("a JPEG picture ") + why);
    };
    const auto cut = [](const char* why) {
        return Refuse(Refusal::Incomplete, std::string("a JPEG picture ") + why);
    };
    bool frame = false;
    int scans = 0;
    size_t at = 2;
    while (true) {
        if (at >= bytes.size()) return cut("that ends before its end marker");
        if (static_cast<uint8_t>(bytes[at]) != 0xFF) return damaged("with a broken segment");
        while (at < bytes.size() && static_cast<uint8_t>(bytes[at]) == 0xFF) ++at;  // fill bytes
        if (at >= bytes.size()) return cut("that ends before its end marker");
        const uint8_t marker = static_cast<uint8_t>(bytes[at]);
        ++at;
        if (marker == 0x01 || IsRestartMarker(marker)) continue;  // no length
        if (marker == 0xD8) return damaged("that starts again inside itself");
        if (marker == 0xD9) {
            if (!frame) return damaged("without a frame header");
            if (scans == 0) return damaged("without picture data");
            return {};
        }
        if (at + 2 > bytes.size()) return cut("that ends inside a segment");
        const size_t length = BigEndian16(bytes, at);
        if (length < 2) return damaged("with a broken segment");
        if (at + length > bytes.size()) return cut("with a segment that runs past its end");
        if (IsFrameMarker(marker)) {
            if (frame) return damaged("with a second frame header");
            // Length, precision, height, width and the number of components, then three bytes
            // for each component.
            if (length < 8) return damaged("with a frame header shorter than its fixed part");
            const size_t components = static_cast<uint8_t>(bytes[at + 7]);
            if (components == 0 || length < 8 + 3 * components) {
                return damaged("with a frame header that lacks its components");
            }
            *height = BigEndian16(bytes, at + 3);
            *width = BigEndian16(bytes, at + 5);
            frame = true;
        }
        at += length;
        if (marker == 0xDA) {
            if (!frame) return damaged("that scans before its frame header");
            if (++scans > OutsidePicture::kMaxScans) return damaged("with too many scans");
            at = EndOfScanData(bytes, at);
            if (at == std::string_view::npos) return cut("that ends inside its picture data");
        }
    }
}

}  // namespace

uint32_t OutsidePicture::ChunkCheckSum(std::string_view bytes) {
    static constexpr std::array<uint32_t, 256> kTable = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = kTable[(crc ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

OutsidePicture::Reading OutsidePicture::CheckStructure(std::string_view bytes) {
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
    // A size beyond the limits says more than a fault further on, so it is told first.
    const uint64_t pixels = static_cast<uint64_t>(width) * height;
    const bool sized = reading.refusal == Refusal::None || width != 0 || height != 0;
    if (sized &&
        (width == 0 || height == 0 || width > static_cast<uint32_t>(kMaxSide) ||
         height > static_cast<uint32_t>(kMaxSide) || pixels > static_cast<uint64_t>(kMaxPixels))) {
        return Refuse(Refusal::BadDimensions, "a picture of " + std::to_string(width) + " x " +
                                                  std::to_string(height) +
                                                  " pixels, beyond what the game decodes");
    }
    if (reading.refusal != Refusal::None) return reading;
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    reading.header = header;
    return reading;
}

}  // namespace rt
