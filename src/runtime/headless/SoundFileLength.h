// The playing time of a sound file read from its headers alone, without decoding: WAV from
// its format and data chunks, Ogg Vorbis and Opus from the last page's sample position.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace rt {

// Seconds of sound, given the start of the file and its end (the whole file may be passed as
// both); nullopt when the bytes are not a sound file of a known kind.
std::optional<double> SoundLengthFromBytes(std::span<const uint8_t> head,
                                           std::span<const uint8_t> tail);

// Seconds of sound in a file; nullopt when it cannot be read or is of no known kind.
std::optional<double> SoundFileLength(const std::filesystem::path& file);

}  // namespace rt
