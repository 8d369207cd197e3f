#include "engine/CardData.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include "engine/DrawPile.h"
#include "engine/GameManager.h"
#include "runtime/core/Log.h"
#include "tables/RandTools.h"

namespace bingo {

void CardData::FillForbiddenCell(const ChannelBall& ballBuff) {
    FillCell(cell_list_forbidden, ballBuff, &ball_List_inCard_isBan);
}

void CardData::FillUseCell(const ChannelBall& ballBuff) {
    FillCell(cell_list_use, ballBuff, nullptr);
}

void CardData::FillLeftCell(const ChannelBall& ballBuff) {
    FillCell(cell_list_left, ballBuff, &ball_List_inCard_NotBan);
}

void CardData::FillCell(const ChannelCell& cellBuff, const ChannelBall& ballBuff,
                        ChannelBall* channelBall) {
    const RandTools::Draws draws;
    for (int32_t channel = 0; channel < 5; ++channel) {
        const ChannelCell::CellList& positions = cellBuff.GetCellList(channel);
        if (positions.empty()) continue;
        // This fill's own pile of the channel's numbers; the caller's list stays as it is.
        DrawPile<int32_t> numbers(ballBuff.GetBallList(channel));
        ChannelBall::BallList* given = channelBall ? &channelBall->GetBallList(channel) : nullptr;
        // Each position takes one number while there are numbers.
        const size_t filled = std::min<size_t>(positions.size(), numbers.size());
        for (size_t i = 0; i < filled; ++i) {
            const int32_t number = draws.TakeFrom(numbers);
            if (!CellBallDictionary.TrySet(positions[i], number)) {
                rt::Log::Warning("find repeat cell:" + std::to_string(positions[i]));
                continue;
            }
            if (given) given->push_back(number);
        }
        if (filled < positions.size()) rt::Log::Warning("fill cell overflow");
    }
}

void CardData::CheckSelf() {
    // 1 to 75 without the card's numbers, in ascending order per channel. The card's numbers
    // are gathered as one bit per number first.
    std::array<uint64_t, 2> onCardWords{};
    for (int32_t position = 0; position < PositionMap::kPositions; ++position) {
        const int32_t number = CellBallDictionary.Get(position);
        if (static_cast<uint32_t>(number - 1) < 75) {
            onCardWords[static_cast<size_t>(number >> 6)] |= uint64_t{1} << (number & 63);
        }
    }
    __extension__ using Bits128 = unsigned __int128;
    const Bits128 onCard = (Bits128{onCardWords[1]} << 64) | onCardWords[0];
    ball_List_NotOnCard.Clear();
    for (int32_t channel = 0; channel < 5; ++channel) {
        ChannelBall::BallList& notOnCard = ball_List_NotOnCard.GetBallList(channel);
        const auto column = static_cast<uint32_t>(onCard >> (15 * channel + 1)) & 0x7FFFu;
        for (uint32_t left = ~column & 0x7FFFu; left != 0; left &= left - 1) {
            notOnCard.push_back(15 * channel + 1 + std::countr_zero(left));
        }
    }
    for (int32_t position : GameManager::CheckDictStates(CellBallDictionary, 25)) {
        auto& numbers = ball_List_NotOnCard.GetBallList(position % 5);
        // A column has 15 numbers and a card 5 cells in it, so this stays filled.
        if (numbers.empty()) continue;
        const auto pick = static_cast<size_t>(
            RandTools::GetRandowInt32WithMax(static_cast<int32_t>(numbers.size())));
        CellBallDictionary.Set(position, numbers.TakeAt(pick));
    }
}

void CardData::Clear() {
    cell_list_use.Clear();
    cell_list_forbidden.Clear();
    cell_list_left.Clear();
    ball_List_NotOnCard.Clear();
    ball_List_inCard_NotBan.Clear();
    ball_List_inCard_isBan.Clear();
    CellBallDictionary.Clear();
}

}  // namespace bingo
