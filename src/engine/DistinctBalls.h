// Ball numbers by channel (column B, I, N, G, O), each kept once, in the order first added: the
// numbers the planner gives the cards' other cells. The numbers of a channel's own column are
// also kept as bits, so adding one is a bit test; a number of another column, which the
// planner never makes, is compared one by one.
#pragma once

#include <array>
#include <cstdint>

#include "engine/ChannelBall.h"
#include "engine/ColumnNumbers.h"

namespace bingo {

class DistinctBalls {
  public:
    // Adds the number to the channel's list unless the list holds it already; a channel
    // outside 0 to 4 is ignored.
    void Add(int32_t channel, int32_t number) {
        if (static_cast<uint32_t>(channel) >= columns_.size()) [[unlikely]]
            return;
        ChannelBall::BallList& list = balls_.GetBallList(channel);
        const auto bit = static_cast<uint32_t>(number - FirstNumberOfColumn(channel));
        if (bit >= 15) [[unlikely]] {
            if (!list.Contains(number)) list.push_back(number);
            return;
        }
        uint32_t& column = columns_[static_cast<size_t>(channel)];
        list.PushBackIf(number, (column & (1u << bit)) == 0);
        column |= 1u << bit;
    }
    // The lists (which callers may draw from).
    ChannelBall& Balls() { return balls_; }
    const ChannelBall& Balls() const { return balls_; }
    // The numbers of the channel's column ever added since the last Clear: bit k for the
    // number 15 x channel + 1 + k (0 outside channels 0 to 4).
    uint32_t AddedOfColumn(int32_t channel) const {
        return static_cast<uint32_t>(channel) < columns_.size()
                   ? columns_[static_cast<size_t>(channel)]
                   : 0;
    }
    void Clear() {
        balls_.Clear();
        columns_.fill(0);
    }

  private:
    ChannelBall balls_;
    std::array<uint32_t, 5> columns_{};
};

}  // namespace bingo
