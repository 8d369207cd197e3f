#include "engine/ChannelCell.h"

#include <algorithm>

namespace bingo {

void ChannelCell::Add(int32_t cellIndex) {
    if (cellIndex < 0) return;
    GetCellList(cellIndex % 5).push_back(cellIndex);
}

void ChannelCell::Add(const std::vector<int32_t>& list) {
    for (int32_t cellIndex : list) Add(cellIndex);
}

bool ChannelCell::IsContain(int32_t cellIndex) const {
    for (int32_t channel = 0; channel < 5; ++channel) {
        const auto& list = GetCellList(channel);
        if (std::find(list.begin(), list.end(), cellIndex) != list.end()) return true;
    }
    return false;
}

ChannelAmount ChannelCell::GetAmount() const {
    auto length = [](const std::vector<int32_t>& list) {
        return static_cast<int32_t>(list.size());
    };
    return {length(_cellList_b), length(_cellList_i), length(_cellList_n), length(_cellList_g),
            length(_cellList_o)};
}

std::vector<int32_t>& ChannelCell::GetCellList(int32_t channelIndex) {
    switch (channelIndex) {
        case 0:
            return _cellList_b;
        case 1:
            return _cellList_i;
        case 2:
            return _cellList_n;
        case 3:
            return _cellList_g;
        case 4:
            return _cellList_o;
        default:
            outsideChannels_.clear();
            return outsideChannels_;
    }
}

const std::vector<int32_t>& ChannelCell::GetCellList(int32_t channelIndex) const {
    return const_cast<ChannelCell*>(this)->GetCellList(channelIndex);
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
