#include "runtime/sdl/PngSquareDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "runtime/core/OutsidePicture.h"
#include "runtime/sdl/SquareShrinker.h"

namespace rt {
namespace {

// What the callbacks of one decode share. Plain data only: libpng's errors jump out of its
// frames (and ours) with longjmp, past any destructor.
struct PngRead {
    const uint8_t* bytes;
    size_t size;
    size_t at;
    char error[200];
};

void ReadBytes(png_structp png, png_bytep out, size_t count) {
    auto* read = static_cast<PngRead*>(png_get_io_ptr(png));
    if (count > read->size - read->at) png_error(png, "the picture ends early");
    std::memcpy(out, read->bytes + read->at, count);
    read->at += count;
}

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    auto* read = static_cast<PngRead*>(png_get_error_ptr(png));
    std::snprintf(read->error, sizeof read->error, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Reads the picture row by row into `shrinker`; false, with read->error, on the first fault.
// `row` holds a row of width RGBA pixels. No object with a destructor lives here, since an
// error comes back through setjmp.
bool ReadRows(png_structp png, png_infop info, int width, int height, uint8_t* row,
              SquareShrinker* shrinker, PngRead* read) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, read, ReadBytes);
    // Every damaged chunk stops the decode: none is skipped with a warning.
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_set_benign_errors(png, 0);
    png_set_user_limits(png, OutsidePicture::kMaxSide, OutsidePicture::kMaxSide);
    png_set_chunk_malloc_max(png, 1024 * 1024);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(width) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(height)) {
        png_error(png, "the picture decodes to another size than its header declares");
    }
    // Every pixel format becomes 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) {
        png_error(png, "the picture does not decode to RGBA pixels");
    }
    if (png_get_interlace_type(png, info) == PNG_INTERLACE_NONE) {
        for (int y = 0; y < height; ++y) {
            png_read_row(png, row, nullptr);
            shrinker->AddPixels(y, row, 0, 1, width);
        }
    } else {
        // Without libpng's own deinterlacing each pass comes as a smaller picture of its own,
        // and empty passes are left out.
        const auto w = static_cast<png_uint_32>(width), h = static_cast<png_uint_32>(height);
        for (int pass = 0; pass < 7; ++pass) {
            const png_uint_32 rows = PNG_PASS_ROWS(h, pass), columns = PNG_PASS_COLS(w, pass);
            if (rows == 0 || columns == 0) continue;
            for (png_uint_32 r = 0; r < rows; ++r) {
                png_read_row(png, row, nullptr);
                shrinker->AddPixels(static_cast<int>(PNG_ROW_FROM_PASS_ROW(r, pass)), row,
                                    static_cast<int>(PNG_PASS_START_COL(pass)),
                                    static_cast<int>(PNG_PASS_COL_OFFSET(pass)),
                                    static_cast<int>(columns));
            }
        }
    }
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

std::optional<Picture> DecodePngSquare(std::string_view bytes, int width, int height, int side,
                                       std::string* whyNot) {
    PngRead read{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        *whyNot = "the picture cannot be decoded: no memory for the PNG reader";
        return std::nullopt;
    }
    std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
    SquareShrinker shrinker(width, height, side);
    const bool readAll = ReadRows(png, info, width, height, row.data(), &shrinker, &read);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!readAll) {
        *whyNot = std::string("the picture cannot be decoded: ") + read.error;
        return std::nullopt;
    }
    return shrinker.Finish();
}

}  // namespace rt
