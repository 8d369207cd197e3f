// Fuzz target: pictures from outside the game (a player's photo), checked and decoded.
#include <cstddef>
#include <cstdint>

#include "runtime/sdl/OutsidePictureFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::OutsidePictureFuzzTarget::Run(data, size);
    return 0;
}
