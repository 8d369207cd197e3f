// Fuzz target: the body lives in the game library so that a normal test replays the corpus.
#include <cstddef>
#include <cstdint>

#include "platform/PlatformFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bingo::PlatformFuzzTargets::BillingResult(data, size);
    return 0;
}
