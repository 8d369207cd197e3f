// The engine's random choices. Two streams: the strong one behind the GetRandow... calls, and
// the engine's uniform generator behind Range. Which stream a choice reads is part of the game
// rules, so callers pick the function, never the stream. A plan makes hundreds of draws, so
// words are taken from each stream in blocks and the calls stay inline.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "engine/IRandomSource.h"
#include "runtime/core/Registry.h"

namespace bingo {

namespace rand_detail {

// 2^64 / d rounded up, for the small divisors the game uses.
constexpr std::array<uint64_t, 129> MakeReciprocals() {
    std::array<uint64_t, 129> table{};
    for (uint64_t d = 1; d < table.size(); ++d) table[d] = UINT64_MAX / d + 1;
    return table;
}

}  // namespace rand_detail

class RandTools {
  public:
    // Four bytes of the strong stream as a little-endian signed integer.
    [[gnu::always_inline]] static int32_t GetRandowInt32() {
        return static_cast<int32_t>(State().strong.Next());
    }

    // |GetRandowInt32()| modulo maxValue (maxValue + 1 when bContain); 0 for a zero divisor.
    [[gnu::always_inline]] static int32_t GetRandowInt32WithMax(int32_t maxValue,
                                                                bool bContain = false) {
        const int64_t divisor = bContain ? int64_t{maxValue} + 1 : int64_t{maxValue};
        if (divisor == 0) return 0;
        // The remainder takes the sign of the dividend, so only magnitudes matter; unsigned
        // words also give the most negative value its absolute value.
        const int32_t value = GetRandowInt32();
        const uint32_t magnitude =
            value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
        const auto modulus = static_cast<uint64_t>(divisor < 0 ? -divisor : divisor);
        if (modulus < kReciprocals.size()) [[likely]] {
            // Lemire's remainder by multiplication, exact for 32-bit values: the planner draws
            // hundreds of small remainders per round and a division would dominate.
            const uint64_t low = kReciprocals[modulus] * magnitude;
            return static_cast<int32_t>((static_cast<Wide>(low) * modulus) >> 64);
        }
        return static_cast<int32_t>(magnitude % modulus);
    }

    // 0 to 99 from the strong stream.
    [[gnu::always_inline]] static int32_t GetRandomPercent() {
        return GetRandowInt32WithMax(100, false);
    }

    // The engine's range from the smaller to the larger argument, both included.
    [[gnu::always_inline]] static int32_t GetSimpleRandomRange(int32_t num1, int32_t num2) {
        return EngineRange(std::min(num1, num2), int64_t{std::max(num1, num2)} + 1);
    }

    // The engine's uniform integer in [minInclusive, maxExclusive); min for an empty range.
    [[gnu::always_inline]] static int32_t Range(int32_t minInclusive, int32_t maxExclusive) {
        return EngineRange(minInclusive, maxExclusive);
    }

    // The engine's uniform float between the two bounds, both included.
    static float Range(float minInclusive, float maxInclusive);

    // Seeded streams for both generators, so that a run can be replayed.
    static void UseSeed(uint64_t seed);
    // The strong stream and a freshly seeded engine generator (what the game uses).
    static void UseRealSources();
    // Any two streams (tests script them).
    static void UseSources(std::unique_ptr<IRandomSource> strong,
                           std::unique_ptr<IRandomSource> engine);

  private:
    __extension__ using Wide = unsigned __int128;

    static constexpr std::array<uint64_t, 129> kReciprocals = rand_detail::MakeReciprocals();

    // One source read ahead in blocks; the words come out in the source's order.
    class Stream {
      public:
        [[gnu::always_inline]] uint32_t Next() {
            if (next_ == kBlock) [[unlikely]]
                Refill();
            return words_[next_++];
        }
        bool HasSource() const { return source_ != nullptr; }
        void Use(std::unique_ptr<IRandomSource> source) {
            source_ = std::move(source);
            next_ = kBlock;
        }

      private:
        void Refill();

        static constexpr uint32_t kBlock = 64;
        std::unique_ptr<IRandomSource> source_;
        std::array<uint32_t, kBlock> words_{};
        uint32_t next_ = kBlock;
    };

    struct Sources {
        Stream strong;
        Stream engine;
    };

    [[gnu::always_inline]] static Sources& State() {
        Sources& sources = rt::Registry::Global().Get<Sources>();
        if (!sources.strong.HasSource() || !sources.engine.HasSource()) [[unlikely]]
            FillMissing(sources);
        return sources;
    }
    static void FillMissing(Sources& sources);

    // Multiplies a word into [0, span) without modulo bias (Lemire's method).
    [[gnu::always_inline]] static int32_t EngineRange(int64_t minInclusive, int64_t maxExclusive) {
        const int64_t span64 = maxExclusive - minInclusive;
        if (span64 <= 0) return static_cast<int32_t>(minInclusive);
        Stream& engine = State().engine;
        const auto span = static_cast<uint32_t>(span64);
        uint64_t product = static_cast<uint64_t>(engine.Next()) * span;
        if (static_cast<uint32_t>(product) < span) [[unlikely]] {
            const uint32_t threshold = (0u - span) % span;
            while (static_cast<uint32_t>(product) < threshold) {
                product = static_cast<uint64_t>(engine.Next()) * span;
            }
        }
        return static_cast<int32_t>(minInclusive + static_cast<int64_t>(product >> 32));
    }
};

}  // namespace bingo
