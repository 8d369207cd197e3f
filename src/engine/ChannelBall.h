// Ball numbers sorted by channel (column B, I, N, G, O), each list in the order added. A
// channel holds at most 32 numbers: a column has 15, and the longest list the planner builds
// (a column of the plan, its chosen numbers plus the balancing ones) stays below 31.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/FixedList.h"

namespace bingo {

class ChannelBall {
  public:
    using BallList = FixedList<int32_t, 32>;

    // Appends to the channel's list; a channel outside 0 to 4 is ignored.
    void Add(int32_t channelIndex, int32_t ballIndex) {
        if (channelIndex >= 0 && channelIndex < 5) GetBallList(channelIndex).push_back(ballIndex);
    }
    template <class List>
    void Add(int32_t channelIndex, const List& list) {
        for (int32_t ballIndex : list) Add(channelIndex, ballIndex);
    }
    // The channel's list itself; outside 0 to 4 an empty list whose changes go nowhere.
    BallList& GetBallList(int32_t channelIndex) {
        // A table rather than a switch: the channel of a random number is no branch to guess.
        if (static_cast<uint32_t>(channelIndex) >= kLists.size()) [[unlikely]] {
            outsideChannels_.clear();
            return outsideChannels_;
        }
        return this->*kLists[static_cast<size_t>(channelIndex)];
    }
    const BallList& GetBallList(int32_t channelIndex) const {
        return const_cast<ChannelBall*>(this)->GetBallList(channelIndex);
    }
    // Per channel, removes the first equal element for each element of the other's list.
    void Remove(const ChannelBall& other);
    // Removes the first occurrence of the number from its channel's list.
    void RemoveItem(int32_t item);
    // Copies of the five lists (everyColPlanCount left empty).
    ChannelBall Clone() const;
    // Replaces the five lists with copies of the other's.
    void CopyListsFrom(const ChannelBall& other);
    // The five lists become 1-15, 16-30, 31-45, 46-60 and 61-75, ascending.
    void ResetWithBoardModel();
    // Every number, channel 0 first, skipping 0.
    std::vector<int32_t> GetTotalAmount() const;
    // The same numbers into all, replacing what it held (its storage is reused).
    void CopyTotalAmountTo(std::vector<int32_t>& all) const;
    // Number of entries in all five lists.
    int32_t TotalCount() const;
    // Each list loses later repetitions of a number.
    void DistinctTotal();
    // Tops each column up to 4 to 6 planned balls within the budget totalCount minus what is
    // planned, spreads the rest at random; returns the number to add per column.
    std::array<int32_t, 5> DealColBalance(int32_t totalCount);
    // Empties the five lists and the counts.
    void Clear();

    BallList b;
    BallList ii;
    BallList n;
    BallList g;
    BallList o;
    FixedList<int32_t, 5> everyColPlanCount;

  private:
    static constexpr std::array<BallList ChannelBall::*, 5> kLists = {
        &ChannelBall::b, &ChannelBall::ii, &ChannelBall::n, &ChannelBall::g, &ChannelBall::o};

    BallList outsideChannels_;
};

}  // namespace bingo
