// Picture files made for the tests of the outside picture decoding, in the forms a phone or an
// editor may write them (written with libpng and libjpeg themselves), and the patches that
// damage them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace picturetest {

struct Rgba {
    uint8_t r, g, b, a;
};
using Pixels = std::function<Rgba(int x, int y)>;

// A blue middle square with red bands on both sides (or above and below), so a cut to the
// middle square shows only blue.
Rgba BlueMiddle(int x, int y, int width, int height);

enum class PngForm { Rgba8, Rgb16, Grey2, PaletteWithClear };
struct PngOptions {
    PngForm form = PngForm::Rgba8;
    bool interlaced = false;
    int compression = 6;  // zlib level
};
std::string MakePng(int width, int height, const Pixels& pixels, PngOptions options = {});

enum class JpegForm { Colour, Grey, AdobeCmyk };
struct JpegOptions {
    JpegForm form = JpegForm::Colour;
    bool progressive = false;
    int quality = 90;
};
std::string MakeJpeg(int width, int height, const Pixels& pixels, JpegOptions options = {});

// A PNG chunk of the given type and data, with its length and check sum.
std::string PngChunk(const std::string& type, const std::string& data);
// The offset of the first chunk of the type, or npos.
size_t FindChunk(const std::string& png, const std::string& type);
// Writes a big-endian number of `width` bytes at `at`.
void PutBigEndian(std::string& bytes, size_t at, uint32_t value, int width);
// Writes the check sum of the chunk at `at` anew over its type and data.
void FixChunkCrc(std::string& png, size_t at);
// Writes the check sums of every chunk that lies inside the file anew, up to the first that
// does not.
void FixChunkCrcs(std::string& png);

}  // namespace picturetest
