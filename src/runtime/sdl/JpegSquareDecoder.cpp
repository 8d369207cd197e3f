#include "runtime/sdl/JpegSquareDecoder.h"

// libjpeg's header needs FILE and size_t declared before it.
#include <jerror.h>
#include <jpeglib.h>
#include <cstddef>
#include <cstdio>

#include <algorithm>
#include <csetjmp>
#include <vector>

#include "runtime/core/OutsidePicture.h"
#include "runtime/sdl/SquareShrinker.h"

namespace rt {
namespace {

// libjpeg's error and progress managers with the way back out of a failed decode and what went
// wrong. Plain data only: an error jumps out of libjpeg's frames (and ours) with longjmp, past
// any destructor.
struct JpegErrors {
    jpeg_error_mgr manager;
    jpeg_progress_mgr progress;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
    bool cutShort;
};

JpegErrors& ErrorsOf(j_common_ptr jpeg) {
    // The manager is the first member, so libjpeg's pointer to it is one to the whole.
    return *reinterpret_cast<JpegErrors*>(jpeg->err);
}

[[noreturn]] void OnError(j_common_ptr jpeg) {
    JpegErrors& errors = ErrorsOf(jpeg);
    (*jpeg->err->format_message)(jpeg, errors.message);
    std::longjmp(errors.back, 1);
}

// Warnings (level -1) are kept quiet, but data that ends before the picture does is noted: the
// reader then makes up the rest.
void OnMessage(j_common_ptr jpeg, int level) {
    if (level >= 0) return;
    const int code = jpeg->err->msg_code;
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) ErrorsOf(jpeg).cutShort = true;
}

// Called by libjpeg as it goes: a progressive picture of too many scans is given up.
void OnProgress(j_common_ptr jpeg) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(jpeg);
    if (decompress->input_scan_number <= OutsidePicture::kMaxScans) return;
    JpegErrors& errors = ErrorsOf(jpeg);
    std::snprintf(errors.message, sizeof errors.message, "more than %d scans",
                  OutsidePicture::kMaxScans);
    std::longjmp(errors.back, 1);
}

void CmykToRgba(uint8_t* row, JDIMENSION width, bool adobe) {
    // Adobe's CMYK is stored inverted (255: no ink), as nearly every CMYK JPEG is.
    for (JDIMENSION x = 0; x < width; ++x, row += 4) {
        const int k = adobe ? row[3] : 255 - row[3];
        for (int c = 0; c < 3; ++c) {
            const int ink = adobe ? row[c] : 255 - row[c];
            row[c] = static_cast<uint8_t>(ink * k / 255);
        }
        row[3] = 255;
    }
}

// Decodes into `shrinker`, which is made for the scaled size once libjpeg knows it; false, with
// errors->message, on the first error. `row` holds a row of width RGBA pixels at full size.
// No object with a destructor lives here, since an error comes back through longjmp.
bool ReadRows(jpeg_decompress_struct* jpeg, std::string_view bytes, int width, int height, int side,
              uint8_t* row, std::optional<SquareShrinker>* shrinker, JpegErrors* errors) {
    if (setjmp(errors->back)) return false;
    jpeg_create_decompress(jpeg);
    // Set after the creation, which clears the rest of the struct.
    jpeg->progress = &errors->progress;
    jpeg_mem_src(jpeg, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(jpeg, TRUE);
    if (jpeg->image_width != static_cast<JDIMENSION>(width) ||
        jpeg->image_height != static_cast<JDIMENSION>(height)) {
        std::snprintf(errors->message, sizeof errors->message,
                      "the picture decodes to another size than its header declares");
        return false;
    }
    const bool cmyk = jpeg->jpeg_color_space == JCS_CMYK || jpeg->jpeg_color_space == JCS_YCCK;
    jpeg->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg->scale_num = 1;
    jpeg->scale_denom = static_cast<unsigned int>(JpegScaleDown(width, height, side));
    jpeg_start_decompress(jpeg);
    // Four bytes a pixel, and never wider than the row made for the full size.
    if (jpeg->output_components != 4 || jpeg->output_width > jpeg->image_width) {
        std::snprintf(errors->message, sizeof errors->message, "the picture has no RGBA form");
        return false;
    }
    shrinker->emplace(static_cast<int>(jpeg->output_width), static_cast<int>(jpeg->output_height),
                      side);
    while (jpeg->output_scanline < jpeg->output_height) {
        const int y = static_cast<int>(jpeg->output_scanline);
        JSAMPROW rows[1] = {row};
        if (jpeg_read_scanlines(jpeg, rows, 1) != 1) break;
        if (cmyk) CmykToRgba(row, jpeg->output_width, jpeg->saw_Adobe_marker);
        (*shrinker)->AddPixels(y, row, 0, 1, static_cast<int>(jpeg->output_width));
    }
    jpeg_finish_decompress(jpeg);
    return true;
}

}  // namespace

int JpegScaleDown(int width, int height, int side) {
    const int square = std::min(width, height);
    int scale = 8;
    // libjpeg rounds a scaled side up.
    while (scale > 1 && (square + scale - 1) / scale < side) scale /= 2;
    return scale;
}

std::optional<Picture> DecodeJpegSquare(std::string_view bytes, int width, int height, int side,
                                        std::string* whyNot) {
    jpeg_decompress_struct jpeg{};
    JpegErrors errors{};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnError;
    errors.manager.emit_message = OnMessage;
    errors.progress.progress_monitor = OnProgress;
    std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
    std::optional<SquareShrinker> shrinker;
    const bool readAll =
        ReadRows(&jpeg, bytes, width, height, side, row.data(), &shrinker, &errors);
    jpeg_destroy_decompress(&jpeg);
    if (!readAll) {
        *whyNot = std::string("the picture cannot be decoded: ") + errors.message;
        return std::nullopt;
    }
    if (errors.cutShort) {
        *whyNot = "the picture's data ends before the picture does";
        return std::nullopt;
    }
    return shrinker->Finish();
}

}  // namespace rt
