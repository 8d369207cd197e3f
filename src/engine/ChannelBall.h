// Ball numbers sorted by channel (column B, I, N, G, O), each list in the order added.
#pragma once

#include <cstdint>
#include <vector>

namespace bingo {

class ChannelBall {
  public:
    // Appends to the channel's list; a channel outside 0 to 4 is ignored.
    void Add(int32_t channelIndex, int32_t ballIndex);
    void Add(int32_t channelIndex, const std::vector<int32_t>& list);
    // The channel's list itself; outside 0 to 4 an empty list whose changes go nowhere.
    std::vector<int32_t>& GetBallList(int32_t channelIndex);
    const std::vector<int32_t>& GetBallList(int32_t channelIndex) const;
    // Per channel, removes the first equal element for each element of the other's list.
    void Remove(const ChannelBall& other);
    // Removes the first occurrence of the number from its channel's list.
    void RemoveItem(int32_t item);
    // Copies of the five lists (everyColPlanCount left empty).
    ChannelBall Clone() const;
    // Replaces the five lists with copies of the other's, reusing this record's storage.
    void CopyListsFrom(const ChannelBall& other);
    // The five lists become 1-15, 16-30, 31-45, 46-60 and 61-75, ascending.
    void ResetWithBoardModel();
    // Every number, channel 0 first, skipping 0.
    std::vector<int32_t> GetTotalAmount() const;
    // Number of entries in all five lists.
    int32_t TotalCount() const;
    // Each list loses later repetitions of a number.
    void DistinctTotal();
    // Tops each column up to 4 to 6 planned balls within the budget totalCount minus what is
    // planned, spreads the rest at random; returns the number to add per column.
    std::vector<int32_t> DealColBalance(int32_t totalCount);
    // Empties the five lists (keeping their storage).
    void Clear();

    std::vector<int32_t> b;
    std::vector<int32_t> ii;
    std::vector<int32_t> n;
    std::vector<int32_t> g;
    std::vector<int32_t> o;
    std::vector<int32_t> everyColPlanCount;

  private:
    std::vector<int32_t> outsideChannels_;
};

}  // namespace bingo
