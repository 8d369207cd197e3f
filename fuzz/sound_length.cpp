// Fuzz target: the length reader of sound files (WAV and Ogg headers).
#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/headless/SoundFileLength.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    // The same bytes as the file's start and as its end, and split in two as a long file is.
    rt::SoundLengthFromBytes(bytes, bytes);
    rt::SoundLengthFromBytes(bytes.first(size / 2), bytes.subspan(size / 2));
    return 0;
}
