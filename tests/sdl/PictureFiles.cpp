#include "sdl/PictureFiles.h"

// libjpeg's header needs FILE and size_t declared before it.
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>
#include <cstddef>
#include <cstdio>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace picturetest {
namespace {

uint32_t BigEndian32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

void AppendBytes(png_structp png, png_bytep data, size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
}

void Flush(png_structp) {}

// The files are made from good pixels: a failure here is a fault of the test.
[[noreturn]] void Fail(png_structp, png_const_charp message) {
    std::fprintf(stderr, "libpng cannot write the test picture: %s\n", message);
    std::abort();
}

}  // namespace

Rgba BlueMiddle(int x, int y, int width, int height) {
    const int square = std::min(width, height);
    const bool inside = x >= (width - square) / 2 && x < (width - square) / 2 + square &&
                        y >= (height - square) / 2 && y < (height - square) / 2 + square;
    return inside ? Rgba{20, 40, 230, 255} : Rgba{230, 20, 20, 255};
}

std::string MakePng(int width, int height, const Pixels& pixels, PngOptions options) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, AppendBytes, Flush);
    png_set_compression_level(png, options.compression);
    const int interlace = options.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE;
    std::vector<std::vector<uint8_t>> rows(static_cast<size_t>(height));
    switch (options.form) {
        case PngForm::Rgba8:
            png_set_IHDR(png, info, static_cast<png_uint_32>(width),
                         static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA, interlace,
                         PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const Rgba c = pixels(x, y);
                    rows[static_cast<size_t>(y)].insert(rows[static_cast<size_t>(y)].end(),
                                                        {c.r, c.g, c.b, c.a});
                }
            }
            break;
        case PngForm::Rgb16:
            png_set_IHDR(png, info, static_cast<png_uint_32>(width),
                         static_cast<png_uint_32>(height), 16, PNG_COLOR_TYPE_RGB, interlace,
                         PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const Rgba c = pixels(x, y);
                    rows[static_cast<size_t>(y)].insert(rows[static_cast<size_t>(y)].end(),
                                                        {c.r, c.r, c.g, c.g, c.b, c.b});
                }
            }
            break;
        case PngForm::Grey2:
            png_set_IHDR(png, info, static_cast<png_uint_32>(width),
                         static_cast<png_uint_32>(height), 2, PNG_COLOR_TYPE_GRAY, interlace,
                         PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
            for (int y = 0; y < height; ++y) {
                std::vector<uint8_t>& row = rows[static_cast<size_t>(y)];
                row.assign(static_cast<size_t>((width * 2 + 7) / 8), 0);
                for (int x = 0; x < width; ++x) {
                    const int level = pixels(x, y).r >> 6;
                    row[static_cast<size_t>(x / 4)] |=
                        static_cast<uint8_t>(level << (6 - 2 * (x % 4)));
                }
            }
            break;
        case PngForm::PaletteWithClear: {
            // Index 0 is clear, 1 blue, 2 red: from the alpha, then the blue of each pixel.
            png_set_IHDR(png, info, static_cast<png_uint_32>(width),
                         static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_PALETTE, interlace,
                         PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
            png_color palette[3] = {{0, 0, 0}, {20, 40, 230}, {230, 20, 20}};
            png_set_PLTE(png, info, palette, 3);
            png_byte clear[1] = {0};
            png_set_tRNS(png, info, clear, 1, nullptr);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const Rgba c = pixels(x, y);
                    rows[static_cast<size_t>(y)].push_back(c.a == 0 ? 0 : c.b > c.r ? 1 : 2);
                }
            }
            break;
        }
    }
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    png_write_info(png, info);
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::string MakeJpeg(int width, int height, const Pixels& pixels, JpegOptions options) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = static_cast<JDIMENSION>(width);
    jpeg.image_height = static_cast<JDIMENSION>(height);
    int components = 3;
    switch (options.form) {
        case JpegForm::Colour:
            jpeg.in_color_space = JCS_RGB;
            break;
        case JpegForm::Grey:
            jpeg.in_color_space = JCS_GRAYSCALE;
            components = 1;
            break;
        case JpegForm::AdobeCmyk:
            jpeg.in_color_space = JCS_CMYK;
            components = 4;
            break;
    }
    jpeg.input_components = components;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, options.quality, TRUE);
    if (options.progressive) jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(width * components));
    while (jpeg.next_scanline < jpeg.image_height) {
        const int y = static_cast<int>(jpeg.next_scanline);
        for (int x = 0; x < width; ++x) {
            const Rgba c = pixels(x, y);
            uint8_t* p = row.data() + static_cast<size_t>(x * components);
            if (options.form == JpegForm::Grey) {
                p[0] = static_cast<uint8_t>((c.r * 3 + c.g * 6 + c.b) / 10);
            } else if (options.form == JpegForm::AdobeCmyk) {
                // Inverted, as Adobe writes it: 255 is no ink. No black ink.
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = 255;
            } else {
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string out(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return out;
}

std::string PngChunk(const std::string& type, const std::string& data) {
    std::string chunk(4, '\0');
    PutBigEndian(chunk, 0, static_cast<uint32_t>(data.size()), 4);
    chunk += type + data + std::string(4, '\0');
    FixChunkCrc(chunk, 0);
    return chunk;
}

size_t FindChunk(const std::string& png, const std::string& type) {
    for (size_t at = 8; at + 12 <= png.size(); at += 12 + BigEndian32(png, at)) {
        if (png.compare(at + 4, 4, type) == 0) return at;
    }
    return std::string::npos;
}

void PutBigEndian(std::string& bytes, size_t at, uint32_t value, int width) {
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        bytes[at + static_cast<size_t>(i)] = static_cast<char>(value & 0xff);
}

void FixChunkCrc(std::string& png, size_t at) {
    const uint32_t length = BigEndian32(png, at);
    const auto* start = reinterpret_cast<const Bytef*>(png.data() + at + 4);
    PutBigEndian(png, at + 8 + length,
                 static_cast<uint32_t>(crc32(0, start, static_cast<uInt>(4 + length))), 4);
}

void FixChunkCrcs(std::string& png) {
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = BigEndian32(png, at);
        if (length > png.size() - at - 12) return;
        FixChunkCrc(png, at);
        at += 12 + length;
    }
}

}  // namespace picturetest
