#include "engine/CardData.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include "engine/ColumnNumbers.h"
#include "engine/DrawPile.h"
#include "engine/GameManager.h"
#include "engine/ShortPile.h"
#include "runtime/core/Log.h"
#include "tables/RandTools.h"

namespace bingo {

void CardData::FillForbiddenCell(const ChannelBall& ballBuff) {
    FillCell(cell_list_forbidden, ballBuff, nullptr);
}

// The numbers placed here go into CellBallDictionary but into neither of the two ball_List_inCard
// lists.
void CardData::FillUseCell(const ChannelBall& ballBuff) {
    FillCell(cell_list_use, ballBuff, nullptr);
}

void CardData::FillLeftCell(const ChannelBall& ballBuff, DistinctBalls& onCards) {
    FillCell(cell_list_left, ballBuff, &onCards);
}

void CardData::FillCell(const ChannelCell& cellBuff, const ChannelBall& ballBuff,
                        DistinctBalls* given) {
    // Each position takes one number of its channel while the channel has numbers, channel
    // by channel, positions in list order: so many draws in a row, their words taken at once.
    std::array<uint32_t, 5> filled{};
    uint32_t draws = 0;
    for (size_t channel = 0; channel < filled.size(); ++channel) {
        filled[channel] = static_cast<uint32_t>(
            std::min(cellBuff.GetCellList(static_cast<int32_t>(channel)).size(),
                     ballBuff.GetBallList(static_cast<int32_t>(channel)).size()));
        draws += filled[channel];
    }
    const uint32_t* words = RandTools::Draws().StrongWords(draws);
    for (int32_t channel = 0; channel < 5; ++channel) {
        const ChannelCell::CellList& positions = cellBuff.GetCellList(channel);
        if (positions.empty()) continue;
        const uint32_t count = filled[static_cast<size_t>(channel)];
        // This fill's own pile of the channel's numbers; the caller's list stays as it is.
        WithPileOf(ballBuff.GetBallList(channel), [&](auto& numbers) {
            for (uint32_t i = 0; i < count; ++i) {
                const int32_t number = RandTools::Draws::TakeWith(*words++, numbers);
                if (!CellBallDictionary.TrySet(positions[i], number)) [[unlikely]] {
                    rt::Log::Warning("find repeat cell:" + std::to_string(positions[i]));
                    continue;
                }
                if (given) given->Add(channel, number);
            }
        });
        if (count < positions.size()) rt::Log::Warning("fill cell overflow");
    }
}

void CardData::CheckSelf() {
    const std::array<uint64_t, 2> held = CellBallDictionary.HeldNumbers();
    __extension__ using Bits128 = unsigned __int128;
    const Bits128 onCard = (Bits128{held[1]} << 64) | held[0];
    for (size_t channel = 0; channel < notOnCard_.size(); ++channel) {
        notOnCard_[channel] =
            ~static_cast<uint32_t>(onCard >> FirstNumberOfColumn(static_cast<int32_t>(channel))) &
            0x7FFFu;
    }
    // Usually every position has its number by now.
    const uint32_t everyPosition = (1u << PositionMap::kPositions) - 1;
    const uint32_t empty =
        (~CellBallDictionary.Mapped() | CellBallDictionary.MappedToZero()) & everyPosition;
    if (empty == 0) return;
    for (int32_t position : GameManager::CheckDictStates(CellBallDictionary, 25)) {
        // One of the column's numbers not on the card, the pick-th in ascending order.
        uint32_t& left = notOnCard_[static_cast<size_t>(position % 5)];
        // A column has 15 numbers and a card 5 cells in it, so this stays filled.
        if (left == 0) continue;
        const auto pick = static_cast<uint32_t>(
            RandTools::GetRandowInt32WithMax(static_cast<int32_t>(CountBits(left))));
        const uint32_t bit = SelectBit(left, pick);
        left &= ~(1u << bit);
        CellBallDictionary.Set(position,
                               FirstNumberOfColumn(position % 5) + static_cast<int32_t>(bit));
    }
}

void CardData::Clear() {
    cell_list_use.Clear();
    cell_list_forbidden.Clear();
    cell_list_left.Clear();
    notOnCard_.fill(0);
    CellBallDictionary.Clear();
}

}  // namespace bingo
