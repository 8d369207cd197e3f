/*
 * Turns an X window dump into an opaque RGBA picture: it loads the whole file, decodes the header,
 * turns down layouts it can't read and then converts the pixels one by one. The header steers that
 * last step, giving the start of the pixels, the length of a row, the byte order and the place of
 * each colour.
 */
#include "e2e/XwdPicture.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace e2etest {
namespace {

// The header's 25 big-endian 32-bit fields, in the order of X11's XWDFileHeader.
enum Field {
    kHeaderSize = 0,
    kFileVersion = 1,
    kPixmapFormat = 2,
    kWidth = 4,
    kHeight = 5,
    kByteOrder = 7,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kRedMask = 14,
    kGreenMask = 15,
    kBlueMask = 16,
    kColours = 19,
    kFields = 25,
};
constexpr uint32_t kZPixmap = 2;
constexpr size_t kColourBytes = 12;

// Counts the zero bits below the mask's lowest set bit: 0xFF0000 gives 16, 0xFF gives 0. A zero
// mask gives 0 too; without the test for it the loop would never end.
int Shift(uint32_t mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1u) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

}  // namespace

std::optional<rt::Picture> ReadXwd(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < kFields * 4) return std::nullopt;
    std::array<uint32_t, kFields> header{};
    for (size_t i = 0; i < kFields; ++i) {
        header[i] = uint32_t{bytes[4 * i]} << 24 | uint32_t{bytes[4 * i + 1]} << 16 |
                    uint32_t{bytes[4 * i + 2]} << 8 | bytes[4 * i + 3];
    }
    if (header[kFileVersion] != 7 || header[kPixmapFormat] != kZPixmap ||
        header[kBitsPerPixel] != 32 || header[kWidth] == 0 || header[kHeight] == 0) {
        return std::nullopt;
    }
    // The header's size field also counts the window name after the fixed fields; the colour map
    // comes next, then the pixels.
    const size_t pixels = size_t{header[kHeaderSize]} + size_t{header[kColours]} * kColourBytes;
    const size_t line = header[kBytesPerLine];
    // Rows may be padded, so a line may be longer than four bytes a pixel (5336 for 1334 pixels)
    // but not shorter. The file must hold every row, or the loop below would read past the buffer.
    if (line < size_t{header[kWidth]} * 4 || bytes.size() < pixels + line * header[kHeight]) {
        return std::nullopt;
    }
    rt::Picture picture;
    picture.width = static_cast<int>(header[kWidth]);
    picture.height = static_cast<int>(header[kHeight]);
    picture.rgba.resize(static_cast<size_t>(picture.width) * picture.height * 4);
    const bool mostFirst = header[kByteOrder] != 0;
    const int red = Shift(header[kRedMask]), green = Shift(header[kGreenMask]),
              blue = Shift(header[kBlueMask]);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = bytes.data() + pixels + line * static_cast<size_t>(y) + 4 * x;
            const uint32_t value =
                mostFirst
                    ? uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]
                    : uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
            uint8_t* out = picture.rgba.data() + (static_cast<size_t>(y) * picture.width + x) * 4;
            out[0] = static_cast<uint8_t>(value >> red);
            out[1] = static_cast<uint8_t>(value >> green);
            out[2] = static_cast<uint8_t>(value >> blue);
            out[3] = 255;
        }
    }
    return picture;
}

}  // namespace e2etest
