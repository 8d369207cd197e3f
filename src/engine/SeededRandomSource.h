// A fast seeded stream (xoshiro128**, seeded through splitmix64): the same seed always gives
// the same words, so a test or a simulated history can be replayed exactly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/IRandomSource.h"

namespace bingo {

class SeededRandomSource final : public IRandomSource {
  public:
    explicit SeededRandomSource(uint64_t seed);

    uint32_t NextU32() override {
        const uint32_t result = Rotl(state_[1] * 5, 7) * 9;
        const uint32_t t = state_[1] << 9;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = Rotl(state_[3], 11);
        return result;
    }

  private:
    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    std::array<uint32_t, 4> state_{};
};

}  // namespace bingo
