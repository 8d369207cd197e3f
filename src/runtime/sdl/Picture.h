// A picture in memory, 8-bit RGBA rows from the top edge: what a screenshot holds, for tests
// and tools that look at what was drawn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "runtime/core/Math.h"

struct SDL_Surface;

namespace rt {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    // The colour at a pixel (y down from the top edge); clear black outside the picture.
    Color At(int x, int y) const;
};

// Reads a PNG (or any picture SDL_image reads); nullopt when it cannot be read.
std::optional<Picture> ReadPicture(const std::filesystem::path& file);
// The pixels of an SDL surface of any format; nullopt when they cannot be converted.
std::optional<Picture> PictureOfSurface(SDL_Surface* surface);
// Writes the picture as a PNG; false when it cannot be written.
bool WritePicture(const Picture& picture, const std::filesystem::path& file);

}  // namespace rt
