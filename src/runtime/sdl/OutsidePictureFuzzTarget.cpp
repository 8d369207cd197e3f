/*
 * Runs fuzzer input through the structure check and the decoder and aborts when a result
 * contradicts what they promise. Run wraps the raw bytes and hands them to CheckPicture, which
 * follows one of three ways: refused by the check, refused by the decoder, or decoded. PNG input
 * goes through the same checks again as a copy with its check sums rewritten.
 */
#include "runtime/sdl/OutsidePictureFuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/core/OutsidePicture.h"
#include "runtime/sdl/OutsidePictureDecoder.h"

namespace rt {
namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

// A PNG whose chunks' check sums are written anew, so that the damage a fuzzer makes reaches
// libpng instead of stopping at the check of the structure.
std::string WithCheckSumsMadeRight(std::string_view png) {
    std::string out(png);
    const auto bigEndian32 = [&](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(out[at + i]);
        return value;
    };
    // The 12 bytes are a chunk's length, type and check sum, so the subtraction in the next test
    // cannot wrap below zero. With length 13 at 8, the sum covers the 17 bytes from 12 and is
    // stored at 29 to 32, and the next chunk starts at 33.
    for (size_t at = 8; at + 12 <= out.size();) {
        const uint32_t length = bigEndian32(at);
        // A length running past the end stops the rewriting; the rest stays as the fuzzer made it.
        if (length > out.size() - at - 12) break;
        uint32_t sum =
            OutsidePicture::ChunkCheckSum(std::string_view(out).substr(at + 4, 4 + length));
        for (int i = 3; i >= 0; --i, sum >>= 8)
            out[at + 8 + length + static_cast<size_t>(i)] = static_cast<char>(sum & 0xFF);
        at += 12 + length;
    }
    return out;
}

void CheckPicture(std::string_view bytes) {
    const OutsidePicture::Reading reading = OutsidePicture::CheckStructure(bytes);
    if (!reading.header) {
        Require(reading.refusal != OutsidePicture::Refusal::None && !reading.reason.empty(),
                "a refused picture has a refusal and a reason");
        return;
    }
    const OutsidePicture::Header& header = *reading.header;
    Require(header.width > 0 && header.height > 0 && header.width <= OutsidePicture::kMaxSide &&
                header.height <= OutsidePicture::kMaxSide &&
                static_cast<int64_t>(header.width) * header.height <= OutsidePicture::kMaxPixels,
            "an accepted header lies within the limits");
    std::string whyNot;
    // The parity of the input's size picks the cut, so a replayed input takes the same way again.
    const std::optional<Picture> picture = DecodeOutsidePicture(
        bytes, OutsidePictureFuzzTarget::kSide,
        bytes.size() % 2 ? OutsidePicture::Cut::Circle : OutsidePicture::Cut::Square, &whyNot);
    if (!picture) {
        Require(!whyNot.empty(), "an undecodable picture has a reason");
        return;
    }
    // A header of 300 x 50 allows a square of at most 50, since small pictures are not scaled up.
    const int most = std::min({OutsidePictureFuzzTarget::kSide, header.width, header.height});
    Require(picture->width == picture->height && picture->width >= 1 && picture->width <= most,
            "a decoded picture is a square no larger than the head or the picture");
    Require(picture->rgba.size() == static_cast<size_t>(picture->width) * picture->height * 4,
            "a decoded picture holds all its pixels");
}

}  // namespace

void OutsidePictureFuzzTarget::Run(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckPicture(bytes);
    if (bytes.starts_with("\x89PNG")) CheckPicture(WithCheckSumsMadeRight(bytes));
}

}  // namespace rt
