// A count per ball column ("channel" 0 to 4: B, I, N, G, O).
#pragma once

#include <cstdint>

namespace bingo {

struct ChannelAmount {
    int32_t b = 0;
    int32_t i = 0;
    int32_t n = 0;
    int32_t g = 0;
    int32_t o = 0;

    ChannelAmount() = default;
    ChannelAmount(int32_t countB, int32_t countI, int32_t countN, int32_t countG, int32_t countO)
        : b(countB), i(countI), n(countN), g(countG), o(countO) {}

    // The channel's count; 0 outside 0 to 4.
    int32_t GetAmount(int32_t channelIndex) const;
    // Changes one count; a channel outside 0 to 4 is ignored.
    void AddAmount(int32_t channelIndex, int32_t addValue);
    void SetAmount(int32_t channelIndex, int32_t v);
    ChannelAmount operator+(const ChannelAmount& other) const;
    // Per channel, the engine's inclusive range between the two records' counts.
    static ChannelAmount RandomRange(const ChannelAmount& c1, const ChannelAmount& c2);

  private:
    int32_t* Slot(int32_t channelIndex);
};

}  // namespace bingo
