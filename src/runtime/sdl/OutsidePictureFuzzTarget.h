// The body of the fuzz target of the outside picture loading: the fuzzer calls it, and an
// ordinary test replays every kept input through it. It aborts when an invariant breaks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rt {

class OutsidePictureFuzzTarget {
  public:
    // The head size the game loads pictures at.
    static constexpr int kSide = 128;

    // The input as a picture file: refused with a reason, or decoded to a square of at most
    // kSide pixels a side that is no larger than the picture its header declares. A PNG goes
    // through a second time with its chunks' check sums made right, to reach libpng.
    static void Run(const uint8_t* data, size_t size);
};

}  // namespace rt
