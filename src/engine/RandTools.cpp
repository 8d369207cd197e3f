#include "engine/RandTools.h"

#include <algorithm>

#include "engine/SecureRandomSource.h"
#include "engine/SeededRandomSource.h"

namespace bingo {
namespace {

// Multiplies a word into [0, span) without modulo bias (Lemire's method).
uint32_t UniformBelow(IRandomSource& source, uint32_t span) {
    uint64_t product = static_cast<uint64_t>(source.NextU32()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(source.NextU32()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

int32_t EngineRange(IRandomSource& source, int64_t minInclusive, int64_t maxExclusive) {
    const int64_t span = maxExclusive - minInclusive;
    if (span <= 0) return static_cast<int32_t>(minInclusive);
    return static_cast<int32_t>(minInclusive + UniformBelow(source, static_cast<uint32_t>(span)));
}

}  // namespace

int32_t RandTools::GetRandowInt32() {
    return static_cast<int32_t>(State().strong->NextU32());
}

int32_t RandTools::GetRandowInt32WithMax(int32_t maxValue, bool bContain) {
    const int64_t divisor = bContain ? int64_t{maxValue} + 1 : int64_t{maxValue};
    if (divisor == 0) return 0;
    // The remainder takes the sign of the dividend, so only magnitudes matter; unsigned words
    // also give the most negative value its absolute value.
    const int32_t value = GetRandowInt32();
    const uint32_t magnitude =
        value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    const auto modulus = static_cast<uint64_t>(divisor < 0 ? -divisor : divisor);
    // A double quotient of two numbers below 2^32 truncates to the exact integer quotient
    // (its error stays far below 1/modulus) and divides faster than the integer unit.
    const auto quotient =
        static_cast<uint64_t>(static_cast<double>(magnitude) / static_cast<double>(modulus));
    return static_cast<int32_t>(magnitude - quotient * modulus);
}

int32_t RandTools::GetRandomPercent() {
    return GetRandowInt32WithMax(100, false);
}

int32_t RandTools::GetSimpleRandomRange(int32_t num1, int32_t num2) {
    const int32_t low = std::min(num1, num2);
    const int32_t high = std::max(num1, num2);
    return EngineRange(*State().engine, low, int64_t{high} + 1);
}

int32_t RandTools::Range(int32_t minInclusive, int32_t maxExclusive) {
    return EngineRange(*State().engine, minInclusive, maxExclusive);
}

float RandTools::Range(float minInclusive, float maxInclusive) {
    const uint32_t word = State().engine->NextU32();
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 lets both bounds occur.
    const float unit = static_cast<float>(word >> 8) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

void RandTools::UseSeed(uint64_t seed) {
    // The second seed differs from the first, otherwise both streams would give the same words.
    UseSources(std::make_unique<SeededRandomSource>(seed),
               std::make_unique<SeededRandomSource>(seed ^ 0xD1B54A32D192ED03ULL));
}

void RandTools::UseRealSources() {
    Sources& sources = rt::Registry::Global().Get<Sources>();
    sources.strong.reset();
    sources.engine.reset();
    FillMissing(sources);
}

void RandTools::UseSources(std::unique_ptr<IRandomSource> strong,
                           std::unique_ptr<IRandomSource> engine) {
    Sources& sources = rt::Registry::Global().Get<Sources>();
    sources.strong = std::move(strong);
    sources.engine = std::move(engine);
}

void RandTools::FillMissing(Sources& sources) {
    if (!sources.strong) sources.strong = std::make_unique<SecureRandomSource>();
    if (!sources.engine) {
        // The engine generator is fast rather than strong; its seed comes from the strong one.
        SecureRandomSource seeder;
        const uint64_t seed = (static_cast<uint64_t>(seeder.NextU32()) << 32) | seeder.NextU32();
        sources.engine = std::make_unique<SeededRandomSource>(seed);
    }
}

}  // namespace bingo
