/*
 * Maps a channel number to one of five named counts, so loops over 0 to 4 can work on the record.
 * Reads and writes share one lookup, whose null result for other channels turns a read into 0 and
 * a write into nothing.
 */
#include "engine/ChannelAmount.h"

#include "tables/RandTools.h"

namespace bingo {

int32_t* ChannelAmount::Slot(int32_t channelIndex) {
    switch (channelIndex) {
        case 0:
            return &b;
        case 1:
            return &i;
        case 2:
            return &n;
        case 3:
            return &g;
        case 4:
            return &o;
        default:
            return nullptr;
    }
}

int32_t ChannelAmount::GetAmount(int32_t channelIndex) const {
    // The cast lets a const read share the lookup; the slot is only read here.
    const int32_t* slot = const_cast<ChannelAmount*>(this)->Slot(channelIndex);
    return slot ? *slot : 0;
}

void ChannelAmount::AddAmount(int32_t channelIndex, int32_t addValue) {
    if (int32_t* slot = Slot(channelIndex)) *slot += addValue;
}

void ChannelAmount::SetAmount(int32_t channelIndex, int32_t v) {
    if (int32_t* slot = Slot(channelIndex)) *slot = v;
}

ChannelAmount ChannelAmount::operator+(const ChannelAmount& other) const {
    return {b + other.b, i + other.i, n + other.n, g + other.g, o + other.o};
}

ChannelAmount ChannelAmount::RandomRange(const ChannelAmount& c1, const ChannelAmount& c2) {
    ChannelAmount result;
    for (int32_t channel = 0; channel < 5; ++channel) {
        // Each channel is drawn on its own: b counts of 1 and 3 give 1, 2 or 3.
        result.SetAmount(
            channel, RandTools::GetSimpleRandomRange(c1.GetAmount(channel), c2.GetAmount(channel)));
    }
    return result;
}

}  // namespace bingo
