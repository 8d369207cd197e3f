#include "engine/CardData.h"

#include <string>

#include "engine/GameManager.h"
#include "engine/RandTools.h"
#include "runtime/core/Log.h"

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
    fillBuffer_.CopyListsFrom(ballBuff);
    for (int32_t channel = 0; channel < 5; ++channel) {
        auto& numbers = fillBuffer_.GetBallList(channel);
        for (int32_t position : cellBuff.GetCellList(channel)) {
            if (numbers.empty()) {
                rt::Log::Warning("fill cell overflow");
                break;
            }
            const auto pick =
                RandTools::GetRandowInt32WithMax(static_cast<int32_t>(numbers.size()));
            const int32_t number = numbers[static_cast<size_t>(pick)];
            numbers.erase(numbers.begin() + pick);
            if (CellBallDictionary.Contains(position)) {
                rt::Log::Warning("find repeat cell:" + std::to_string(position));
                continue;
            }
            CellBallDictionary.Set(position, number);
            if (channelBall) channelBall->Add(channel, number);
        }
    }
}

void CardData::CheckSelf() {
    ball_List_NotOnCard.ResetWithBoardModel();
    for (int32_t position = 0; position < PositionMap::kPositions; ++position) {
        if (CellBallDictionary.Contains(position)) {
            ball_List_NotOnCard.RemoveItem(CellBallDictionary.Get(position));
        }
    }
    for (int32_t position : GameManager::CheckDictStates(CellBallDictionary, 25)) {
        auto& numbers = ball_List_NotOnCard.GetBallList(position % 5);
        // A column has 15 numbers and a card 5 cells in it, so this stays filled.
        if (numbers.empty()) continue;
        const auto pick = RandTools::GetRandowInt32WithMax(static_cast<int32_t>(numbers.size()));
        CellBallDictionary.Set(position, numbers[static_cast<size_t>(pick)]);
        numbers.erase(numbers.begin() + pick);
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
