// Card positions sorted by channel: the channel of layout position p is p mod 5.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ChannelAmount.h"

namespace bingo {

class ChannelCell {
  public:
    // Appends the position to its channel's list; a negative position is ignored.
    void Add(int32_t cellIndex);
    void Add(const std::vector<int32_t>& list);
    bool IsContain(int32_t cellIndex) const;
    // The five list lengths.
    ChannelAmount GetAmount() const;
    // The channel's list itself; outside 0 to 4 an empty list whose changes go nowhere.
    std::vector<int32_t>& GetCellList(int32_t channelIndex);
    const std::vector<int32_t>& GetCellList(int32_t channelIndex) const;
    // Every entry in channel order, skipping entries equal to 0.
    std::vector<int32_t> GetTotalAmount() const;
    // Empties the five lists (keeping their storage for the next round).
    void Clear();

    std::vector<int32_t> _cellList_b;
    std::vector<int32_t> _cellList_i;
    std::vector<int32_t> _cellList_n;
    std::vector<int32_t> _cellList_g;
    std::vector<int32_t> _cellList_o;

  private:
    std::vector<int32_t> outsideChannels_;
};

}  // namespace bingo
