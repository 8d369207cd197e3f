// The engine's random choices. Two streams: the strong one behind the GetRandow... calls, and
// the engine's uniform generator behind Range. Which stream a choice reads is part of the game
// rules, so callers pick the function, never the stream. A plan makes hundreds of draws, so
// words are taken from each stream in blocks and the calls stay inline.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "runtime/core/Registry.h"
#include "tables/IRandomSource.h"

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
    struct Sources;

  public:
    // The two streams looked up once, for a function that draws many times in a row (a card
    // layout, a plan step). Its draws are those of the static functions of the same names.
    class Draws {
      public:
        [[gnu::always_inline]] Draws() : sources_(State()) {}

        // As RandTools::GetRandowInt32WithMax(maxValue, false).
        [[gnu::always_inline]] int32_t GetRandowInt32WithMax(int32_t maxValue) const {
            return StrongRemainder(sources_.strong, maxValue);
        }
        // 0 to 99 from the strong stream.
        [[gnu::always_inline]] int32_t GetRandomPercent() const {
            return StrongRemainder(sources_.strong, 100);
        }
        // Takes a uniformly chosen item out of a pile (DrawPile) that is not empty, picked as
        // GetRandowInt32WithMax(size) picks an index.
        template <class Pile>
        [[gnu::always_inline]] auto TakeFrom(Pile& pile) const {
            const auto size = static_cast<uint32_t>(pile.size());
            // A pile holds 1 to kMaxItems items: the remainder needs no sign or size checks.
            static_assert(Pile::kMaxItems < kReciprocals.size());
            return pile.TakeAt(SmallRemainder(sources_.strong, size));
        }
        // The next count words of the strong stream (count at most 256), for a caller that
        // draws count times in a row with TakeWith: its words, in their order.
        [[gnu::always_inline]] const uint32_t* StrongWords(uint32_t count) const {
            return sources_.strong.Take(count);
        }
        // Takes an item out of a pile that is not empty with one of the StrongWords, as
        // TakeFrom takes it with the next word.
        template <class Pile>
        [[gnu::always_inline]] static auto TakeWith(uint32_t word, Pile& pile) {
            static_assert(Pile::kMaxItems < kReciprocals.size());
            return pile.TakeAt(SmallRemainderOf(word, static_cast<uint32_t>(pile.size())));
        }
        // As RandTools::GetSimpleRandomRange.
        [[gnu::always_inline]] int32_t GetSimpleRandomRange(int32_t num1, int32_t num2) const {
            return EngineRange(sources_.engine, std::min(num1, num2),
                               int64_t{std::max(num1, num2)} + 1);
        }
        // As RandTools::Range for integers.
        [[gnu::always_inline]] int32_t Range(int32_t minInclusive, int32_t maxExclusive) const {
            return EngineRange(sources_.engine, minInclusive, maxExclusive);
        }

      private:
        Sources& sources_;
    };

    // Four bytes of the strong stream as a little-endian signed integer.
    [[gnu::always_inline]] static int32_t GetRandowInt32() {
        return static_cast<int32_t>(State().strong.Next());
    }

    // |GetRandowInt32()| modulo maxValue (maxValue + 1 when bContain); 0 for a zero divisor.
    [[gnu::always_inline]] static int32_t GetRandowInt32WithMax(int32_t maxValue,
                                                                bool bContain = false) {
        return StrongRemainder(State().strong,
                               bContain ? int64_t{maxValue} + 1 : int64_t{maxValue});
    }

    // 0 to 99 from the strong stream.
    [[gnu::always_inline]] static int32_t GetRandomPercent() { return Draws().GetRandomPercent(); }

    // The engine's range from the smaller to the larger argument, both included.
    [[gnu::always_inline]] static int32_t GetSimpleRandomRange(int32_t num1, int32_t num2) {
        return Draws().GetSimpleRandomRange(num1, num2);
    }

    // The engine's uniform integer in [minInclusive, maxExclusive); min for an empty range.
    [[gnu::always_inline]] static int32_t Range(int32_t minInclusive, int32_t maxExclusive) {
        return Draws().Range(minInclusive, maxExclusive);
    }

    // The engine's uniform float between the two bounds, both included.
    static float Range(float minInclusive, float maxInclusive);

    // Seeded streams for both generators, so that a run can be replayed.
    static void UseSeed(uint64_t seed);
    // The strong stream and a freshly seeded engine generator (what the game uses).
    static void UseRealSources();
    // Any two streams (tests script them); a missing one is replaced by the real one.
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
        // The next count words (count at most kBlock), as count Next calls would give them.
        [[gnu::always_inline]] const uint32_t* Take(uint32_t count) {
            if (kBlock - next_ < count) [[unlikely]]
                Refill();
            const uint32_t* words = words_.data() + next_;
            next_ += count;
            return words;
        }
        bool HasSource() const { return source_ != nullptr; }
        void Use(std::unique_ptr<IRandomSource> source) {
            source_ = std::move(source);
            next_ = kBlock;
        }

      private:
        // Moves the words not handed out yet to the front and reads the rest of the block.
        void Refill();

        static constexpr uint32_t kBlock = 256;
        std::unique_ptr<IRandomSource> source_;
        std::array<uint32_t, kBlock> words_{};
        uint32_t next_ = kBlock;
    };

    // Both streams always have a source: the real ones until others are plugged in.
    struct Sources {
        Sources() { FillMissing(*this); }
        Stream strong;
        Stream engine;
    };

    [[gnu::always_inline]] static Sources& State() {
        if (Sources* found = rt::Registry::Global().Find<Sources>()) [[likely]]
            return *found;
        return MakeState();
    }
    static Sources& MakeState();
    static void FillMissing(Sources& sources);

    // |word as signed| modulo divisor (its magnitude); 0 for a zero divisor.
    [[gnu::always_inline]] static int32_t StrongRemainder(Stream& strong, int64_t divisor) {
        if (divisor == 0) return 0;
        const auto modulus = static_cast<uint64_t>(divisor < 0 ? -divisor : divisor);
        if (modulus < kReciprocals.size()) [[likely]] {
            return static_cast<int32_t>(SmallRemainder(strong, static_cast<uint32_t>(modulus)));
        }
        return static_cast<int32_t>(Magnitude(strong.Next()) % modulus);
    }

    // |word as signed| modulo a modulus from 1 to 128.
    [[gnu::always_inline]] static uint32_t SmallRemainder(Stream& strong, uint32_t modulus) {
        return SmallRemainderOf(strong.Next(), modulus);
    }
    // |word as signed| modulo a modulus from 1 to 128.
    [[gnu::always_inline]] static uint32_t SmallRemainderOf(uint32_t word, uint32_t modulus) {
        // Lemire's remainder by multiplication, exact for 32-bit values: the planner draws
        // hundreds of small remainders per round and a division would dominate.
        const uint64_t low = kReciprocals[modulus] * Magnitude(word);
        return static_cast<uint32_t>((static_cast<Wide>(low) * modulus) >> 64);
    }

    // The absolute value of the word read as a signed integer. The remainder takes the sign of
    // the dividend, so only magnitudes matter; unsigned words also give the most negative
    // value its absolute value.
    [[gnu::always_inline]] static uint32_t Magnitude(uint32_t word) {
        const auto value = static_cast<int32_t>(word);
        return value < 0 ? 0u - word : word;
    }

    // Multiplies a word into [0, span) without modulo bias (Lemire's method).
    [[gnu::always_inline]] static int32_t EngineRange(Stream& engine, int64_t minInclusive,
                                                      int64_t maxExclusive) {
        const int64_t span64 = maxExclusive - minInclusive;
        if (span64 <= 0) return static_cast<int32_t>(minInclusive);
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
