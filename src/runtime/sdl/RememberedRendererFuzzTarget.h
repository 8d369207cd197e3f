// The body of the fuzz target of the remembered renderer's note: the fuzzer calls it, and an
// ordinary test replays every kept input through it. It aborts when an invariant breaks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rt {

class RememberedRendererFuzzTarget {
  public:
    // The input as the note's text: refused with a reason, or read as a digest and an answer
    // that, written again, read back the same.
    static void Run(const uint8_t* data, size_t size);
};

}  // namespace rt
