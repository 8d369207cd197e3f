/*
 * Answers questions about card positions held in five per-channel lists, and empties them. Lookups
 * and totals walk the lists in channel order through GetCellList, while GetAmount reads the
 * lengths directly.
 */
#include "engine/ChannelCell.h"

namespace bingo {

// Searches all five lists instead of deriving the channel from cellIndex, so a negative index
// needs no special handling.
bool ChannelCell::IsContain(int32_t cellIndex) const {
    for (int32_t channel = 0; channel < 5; ++channel) {
        if (GetCellList(channel).Contains(cellIndex)) return true;
    }
    return false;
}

ChannelAmount ChannelCell::GetAmount() const {
    auto length = [](const CellList& list) { return static_cast<int32_t>(list.size()); };
    return {length(_cellList_b), length(_cellList_i), length(_cellList_n), length(_cellList_g),
            length(_cellList_o)};
}

std::vector<int32_t> ChannelCell::GetTotalAmount() const {
    std::vector<int32_t> all;
    for (int32_t channel = 0; channel < 5; ++channel) {
        for (int32_t cellIndex : GetCellList(channel)) {
            if (cellIndex != 0) all.push_back(cellIndex);
        }
    }
    return all;
}

void ChannelCell::Clear() {
    for (int32_t channel = 0; channel < 5; ++channel) GetCellList(channel).clear();
}

}  // namespace bingo
