#include "tables/RandTools.h"

#include <algorithm>

#include "tables/SecureRandomSource.h"
#include "tables/SeededRandomSource.h"

namespace bingo {

float RandTools::Range(float minInclusive, float maxInclusive) {
    const uint32_t word = State().engine.Next();
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 lets both bounds occur.
    const float unit = static_cast<float>(word >> 8) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

RandTools::Sources& RandTools::MakeState() {
    return rt::Registry::Global().Get<Sources>();
}

void RandTools::UseSeed(uint64_t seed) {
    UseSources(std::make_unique<SeededRandomSource>(seed),
               std::make_unique<SeededRandomSource>(seed ^ 0xD1B54A32D192ED03ULL));
}

void RandTools::UseRealSources() {
    UseSources(nullptr, nullptr);
}

void RandTools::UseSources(std::unique_ptr<IRandomSource> strong,
                           std::unique_ptr<IRandomSource> engine) {
    Sources& sources = State();
    sources.strong.Use(std::move(strong));
    sources.engine.Use(std::move(engine));
    FillMissing(sources);
}

void RandTools::FillMissing(Sources& sources) {
    if (!sources.strong.HasSource()) sources.strong.Use(std::make_unique<SecureRandomSource>());
    if (!sources.engine.HasSource()) {
        // The engine generator is fast rather than strong; its seed comes from the strong one.
        SecureRandomSource seeder;
        const uint64_t seed = (static_cast<uint64_t>(seeder.NextU32()) << 32) | seeder.NextU32();
        sources.engine.Use(std::make_unique<SeededRandomSource>(seed));
    }
}

void RandTools::Stream::Refill() {
    // The words still waiting come first, so the stream's order is the source's.
    const uint32_t waiting = kBlock - next_;
    std::copy(words_.begin() + next_, words_.end(), words_.begin());
    source_->Fill(words_.data() + waiting, kBlock - waiting);
    next_ = 0;
}

}  // namespace bingo
