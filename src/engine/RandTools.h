// The engine's random choices. Two streams: the strong one behind the GetRandow... calls, and
// the engine's uniform generator behind Range. Which stream a choice reads is part of the game
// rules, so callers pick the function, never the stream.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/IRandomSource.h"
#include "runtime/core/Registry.h"

namespace bingo {

class RandTools {
  public:
    // Four bytes of the strong stream as a little-endian signed integer.
    static int32_t GetRandowInt32();
    // |GetRandowInt32()| modulo maxValue (maxValue + 1 when bContain); 0 for a zero divisor.
    static int32_t GetRandowInt32WithMax(int32_t maxValue, bool bContain = false);
    // 0 to 99 from the strong stream.
    static int32_t GetRandomPercent();
    // The engine's range from the smaller to the larger argument, both included.
    static int32_t GetSimpleRandomRange(int32_t num1, int32_t num2);
    // The engine's uniform integer in [minInclusive, maxExclusive); min for an empty range.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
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
    struct Sources {
        std::unique_ptr<IRandomSource> strong;
        std::unique_ptr<IRandomSource> engine;
    };

    static Sources& State() {
        Sources& sources = rt::Registry::Global().Get<Sources>();
        if (!sources.strong || !sources.engine) FillMissing(sources);
        return sources;
    }
    static void FillMissing(Sources& sources);
};

}  // namespace bingo
