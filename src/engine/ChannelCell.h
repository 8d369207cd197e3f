// Card positions sorted by channel: the channel of layout position p is p mod 5.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ChannelAmount.h"
#include "engine/FixedList.h"

namespace bingo {

class ChannelCell {
  public:
    // A channel's positions (a card has 25).
    using CellList = FixedList<int32_t, 25>;

    // Appends the position to its channel's list; a negative position is ignored.
    void Add(int32_t cellIndex) {
        if (cellIndex >= 0) GetCellList(cellIndex % 5).push_back(cellIndex);
    }
    template <class List>
    void Add(const List& list) {
        for (int32_t cellIndex : list) Add(cellIndex);
    }
    bool IsContain(int32_t cellIndex) const;
    // The five list lengths.
    ChannelAmount GetAmount() const;
    // The channel's list itself; outside 0 to 4 an empty list whose changes go nowhere.
    CellList& GetCellList(int32_t channelIndex) {
        // A table rather than a switch: the channel of a random position is no branch to guess.
        if (static_cast<uint32_t>(channelIndex) >= kLists.size()) [[unlikely]] {
            outsideChannels_.clear();
            return outsideChannels_;
        }
        return this->*kLists[static_cast<size_t>(channelIndex)];
    }
    const CellList& GetCellList(int32_t channelIndex) const {
        return const_cast<ChannelCell*>(this)->GetCellList(channelIndex);
    }
    // Every entry in channel order, skipping entries equal to 0.
    std::vector<int32_t> GetTotalAmount() const;
    // Empties the five lists.
    void Clear();

    CellList _cellList_b;
    CellList _cellList_i;
    CellList _cellList_n;
    CellList _cellList_g;
    CellList _cellList_o;

  private:
    static constexpr std::array<CellList ChannelCell::*, 5> kLists = {
        &ChannelCell::_cellList_b, &ChannelCell::_cellList_i, &ChannelCell::_cellList_n,
        &ChannelCell::_cellList_g, &ChannelCell::_cellList_o};

    CellList outsideChannels_;
};

}  // namespace bingo
