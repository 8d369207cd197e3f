// Fuzz target: the tutorial's step files.
#include <cstddef>
#include <cstdint>

#include "shell/guide/GuideFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bingo::GuideFuzzTargets::Steps(data, size);
    return 0;
}
