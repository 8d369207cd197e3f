// A fast seeded stream (splitmix64, each 64-bit step giving two words): the same seed always
// gives the same words, so a test or a simulated history can be replayed exactly.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tables/IRandomSource.h"

namespace bingo {

class SeededRandomSource final : public IRandomSource {
  public:
    explicit SeededRandomSource(uint64_t seed) : state_(seed) {}

    uint32_t NextU32() override {
        if (hasSpare_) {
            hasSpare_ = false;
            return spare_;
        }
        const uint64_t step = Step(state_);
        spare_ = static_cast<uint32_t>(step >> 32);
        hasSpare_ = true;
        return static_cast<uint32_t>(step);
    }

    void Fill(uint32_t* out, size_t count) override {
        size_t i = 0;
        if (hasSpare_ && count > 0) {
            out[i++] = spare_;
            hasSpare_ = false;
        }
        // The state is kept in a local: out could alias it as far as the compiler knows.
        uint64_t state = state_;
        for (; i + 1 < count; i += 2) {
            const uint64_t step = Step(state);
            out[i] = static_cast<uint32_t>(step);
            out[i + 1] = static_cast<uint32_t>(step >> 32);
        }
        if (i < count) {
            const uint64_t step = Step(state);
            out[i] = static_cast<uint32_t>(step);
            spare_ = static_cast<uint32_t>(step >> 32);
            hasSpare_ = true;
        }
        state_ = state;
    }

  private:
    static uint64_t Step(uint64_t& state) {
        uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    uint64_t state_;
    uint32_t spare_ = 0;
    bool hasSpare_ = false;
};

}  // namespace bingo
