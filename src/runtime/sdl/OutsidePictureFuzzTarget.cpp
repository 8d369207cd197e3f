#include "runtime/sdl/OutsidePictureFuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

void OutsidePictureFuzzTarget::Run(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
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
    const std::optional<Picture> picture = DecodeOutsidePicture(
        bytes, kSide, size % 2 ? OutsidePicture::Cut::Circle : OutsidePicture::Cut::Square,
        &whyNot);
    if (!picture) {
        Require(!whyNot.empty(), "an undecodable picture has a reason");
        return;
    }
    const int most = std::min({kSide, header.width, header.height});
    Require(picture->width == picture->height && picture->width >= 1 && picture->width <= most,
            "a decoded picture is a square no larger than the head or the picture");
    Require(picture->rgba.size() == static_cast<size_t>(picture->width) * picture->height * 4,
            "a decoded picture holds all its pixels");
}

}  // namespace rt
