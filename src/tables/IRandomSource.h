// A stream of random 32-bit words. The game reads the strong source; tests and the simulator
// plug in a seeded one so that a round can be replayed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bingo {

class IRandomSource {
  public:
    virtual ~IRandomSource();
    // The next word of the stream.
    virtual uint32_t NextU32() = 0;
    // The next count words of the stream, in order (one call instead of count).
    virtual void Fill(uint32_t* out, size_t count);
};

}  // namespace bingo
