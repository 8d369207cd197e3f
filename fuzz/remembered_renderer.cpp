// Fuzz target: the body lives in the game library so that a normal test replays the corpus.
#include <cstddef>
#include <cstdint>

#include "runtime/sdl/RememberedRendererFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::RememberedRendererFuzzTarget::Run(data, size);
    return 0;
}
