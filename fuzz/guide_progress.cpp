// Fuzz target: the tutorial's progress line (file and preference).
#include <cstddef>
#include <cstdint>

#include "shell/guide/GuideFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bingo::GuideFuzzTargets::Progress(data, size);
    return 0;
}
