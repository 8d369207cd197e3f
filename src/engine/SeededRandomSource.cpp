#include "engine/SeededRandomSource.h"

namespace bingo {

SeededRandomSource::SeededRandomSource(uint64_t seed) {
    // splitmix64 spreads any seed, 0 included, over a state that is never all zero.
    for (size_t i = 0; i < state_.size(); i += 2) {
        seed += 0x9E3779B97F4A7C15ULL;
        uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        state_[i] = static_cast<uint32_t>(z);
        state_[i + 1] = static_cast<uint32_t>(z >> 32);
    }
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

}  // namespace bingo
