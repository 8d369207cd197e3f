// The planner's working record of one card: the cells that must be completed, the cells that
// must stay open, the rest, and the number each cell gets.
#pragma once

#include <array>
#include <cstdint>

#include "engine/ChannelBall.h"
#include "engine/ChannelCell.h"
#include "engine/DistinctBalls.h"
#include "engine/PositionMap.h"

namespace bingo {

class CardData {
  public:
    template <class List>
    void AddUseCell(const List& list) {
        cell_list_use.Add(list);
    }
    template <class List>
    void AddForbiddenCell(const List& list) {
        cell_list_forbidden.Add(list);
    }
    void AddLeftCell(int32_t cellIndex) { cell_list_left.Add(cellIndex); }
    bool IsCellInUse(int32_t cellIndex) const { return cell_list_use.IsContain(cellIndex); }
    bool IsCellInForbidden(int32_t cellIndex) const {
        return cell_list_forbidden.IsContain(cellIndex);
    }
    ChannelAmount GetUseCellAmount() const { return cell_list_use.GetAmount(); }
    ChannelAmount GetForbiddenCellAmount() const { return cell_list_forbidden.GetAmount(); }

    // Numbers for the blocking cells from a copy of ballBuff.
    void FillForbiddenCell(const ChannelBall& ballBuff);
    // Numbers for the cells of the chosen lines from a copy of ballBuff.
    void FillUseCell(const ChannelBall& ballBuff);
    // Numbers for the other cells from a copy of ballBuff, each also added to onCards.
    void FillLeftCell(const ChannelBall& ballBuff, DistinctBalls& onCards);
    // Gives every still empty position a number not on the card, then notes the numbers of
    // each column that the card does not hold.
    void CheckSelf();
    // The numbers of the channel's column that the card does not hold, as of the last
    // CheckSelf: bit k for the number 15 x channel + 1 + k (0 outside channels 0 to 4).
    uint32_t NumbersNotOnCard(int32_t channel) const {
        return static_cast<uint32_t>(channel) < notOnCard_.size()
                   ? notOnCard_[static_cast<size_t>(channel)]
                   : 0;
    }
    // Back to an empty record (keeping storage for the next round).
    void Clear();

    ChannelCell cell_list_use;
    ChannelCell cell_list_forbidden;
    ChannelCell cell_list_left;
    PositionMap CellBallDictionary;

  private:
    void FillCell(const ChannelCell& cellBuff, const ChannelBall& ballBuff, DistinctBalls* given);

    std::array<uint32_t, 5> notOnCard_{};
};

}  // namespace bingo
