/*
 * Keeps five ordered lists of ball numbers, one per column, and edits them as a pool: refill,
 * copy, subtract, drop repeats, flatten. Removal and deduplication compact a list in place, so the
 * survivors keep their order. The balancing step only plans how many balls each column should
 * gain; it reads the list sizes and leaves the lists alone, so the caller has to add the numbers.
 */
#include "engine/ChannelBall.h"

#include <algorithm>
#include <bitset>

#include "common/EngineLog.h"
#include "engine/ColumnNumbers.h"
#include "engine/GameManager.h"
#include "tables/ArrayHelper.h"
#include "tables/RandTools.h"

namespace bingo {
namespace {

constexpr int32_t kChannels = 5;
constexpr int32_t kBalanceLow = 4;
constexpr int32_t kBalanceHigh = 6;
// Ball numbers (and 0) fit this set; other values are compared one by one.
constexpr int32_t kSeenRange = 128;

// Evaluated at compile time, so refilling a pool is just five list copies.
constexpr std::array<ChannelBall::BallList, kChannels> MakeBoardModel() {
    std::array<ChannelBall::BallList, kChannels> model{};
    for (size_t channel = 0; channel < model.size(); ++channel) {
        for (int32_t number : kColumnNumbers[channel]) model[channel].push_back(number);
    }
    return model;
}
// The five lists of a fresh pool.
constexpr std::array<ChannelBall::BallList, kChannels> kBoardModel = MakeBoardModel();

// Copies into a vector first, so a fixed list and an array can both be passed.
template <class List>
std::string CountsText(const List& counts) {
    std::vector<int32_t> copy(counts.begin(), counts.end());
    return ArrayHelper::ListValueToString(
        copy, [](int32_t v) { return v; }, false);
}

}  // namespace

void ChannelBall::Remove(const ChannelBall& other) {
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        BallList& list = GetBallList(channel);
        const BallList& gone = other.GetBallList(channel);
        // Nothing to subtract, so the counting and the rewrite of the list are skipped.
        if (gone.empty()) continue;
        // Walking the list in order and dropping a value while it still has removals left
        // takes out exactly the first occurrences.
        std::array<uint8_t, kSeenRange> toRemove{};
        bool outsideRange = false;
        for (int32_t value : gone) {
            if (value >= 0 && value < kSeenRange) {
                ++toRemove[static_cast<size_t>(value)];
            } else {
                outsideRange = true;
            }
        }
        // One value outside the table sends the whole channel down the slower path; the counts
        // gathered so far are dropped.
        if (outsideRange) {
            for (int32_t value : gone) list.RemoveFirst(value);
            continue;
        }
        size_t kept = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            const int32_t value = list[i];
            if (value >= 0 && value < kSeenRange && toRemove[static_cast<size_t>(value)] > 0) {
                // Uses up one removal, so later equal values stay: 3, 7, 3, 9 minus a single 3
                // leaves 7, 3, 9.
                --toRemove[static_cast<size_t>(value)];
                continue;
            }
            list[kept++] = value;
        }
        list.resize(kept);
    }
}

void ChannelBall::RemoveItem(int32_t item) {
    // An index outside 0 to 4 reaches the empty spare list, so no column changes.
    GetBallList(GameManager::GetBingoIndex(item)).RemoveFirst(item);
}

ChannelBall ChannelBall::Clone() const {
    ChannelBall copy;
    copy.CopyListsFrom(*this);
    return copy;
}

void ChannelBall::CopyListsFrom(const ChannelBall& other) {
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        GetBallList(channel) = other.GetBallList(channel);
    }
}

void ChannelBall::ResetWithBoardModel() {
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        GetBallList(channel) = kBoardModel[static_cast<size_t>(channel)];
    }
}

std::vector<int32_t> ChannelBall::GetTotalAmount() const {
    std::vector<int32_t> all;
    CopyTotalAmountTo(all);
    return all;
}

void ChannelBall::CopyTotalAmountTo(std::vector<int32_t>& all) const {
    // Sized for every entry including zeros, so the writes below stay in bounds; the final resize
    // cuts the excess.
    all.resize(static_cast<size_t>(TotalCount()));
    size_t kept = 0;
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        for (int32_t value : GetBallList(channel)) {
            all[kept] = value;
            // A zero is written but not counted, so the next value overwrites it: 5, 0, 8 becomes
            // 5, 8.
            kept += value != 0 ? 1 : 0;
        }
    }
    all.resize(kept);
}

int32_t ChannelBall::TotalCount() const {
    return static_cast<int32_t>(b.size() + ii.size() + n.size() + g.size() + o.size());
}

void ChannelBall::DistinctTotal() {
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        BallList& list = GetBallList(channel);
        // Fresh for each channel, so a number held by two channels stays in both.
        std::bitset<kSeenRange> seen;
        size_t kept = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            const int32_t value = list[i];
            bool repeated = false;
            if (value >= 0 && value < kSeenRange) {
                repeated = seen.test(static_cast<size_t>(value));
                seen.set(static_cast<size_t>(value));
            } else {
                // Only the kept front part is searched, since it holds each distinct value seen so
                // far.
                repeated = std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(kept),
                                     value) != list.begin() + static_cast<std::ptrdiff_t>(kept);
            }
            if (!repeated) list[kept++] = value;
        }
        list.resize(kept);
    }
}

std::array<int32_t, 5> ChannelBall::DealColBalance(int32_t totalCount) {
    everyColPlanCount.clear();
    std::array<int32_t, kChannels> toChange{};
    // Becomes the balls still to hand out once the list sizes are subtracted below.
    int32_t budget = totalCount;
    const RandTools::Draws draws;
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        everyColPlanCount.push_back(static_cast<int32_t>(GetBallList(channel).size()));
        budget -= everyColPlanCount.back();
    }
    for (size_t k = 0; k < kChannels; ++k) {
        const int32_t count = everyColPlanCount[k];
        if (count >= kBalanceHigh) continue;
        // The lower bound lifts the column to 4 and the upper one to 6: a count of 3 draws 1 to 3,
        // a count of 5 draws 0 or 1.
        const int32_t x =
            draws.GetSimpleRandomRange(std::max(0, kBalanceLow - count), kBalanceHigh - count);
        // Columns are served in order, so the last ones may stay below 4 when the budget runs out.
        // With sizes 5, 3, 7, 4, 2 and a total of 30, the budget is 9; after draws of 1, 3 and 2,
        // a draw of 4 for the last column is cut to 3.
        const int32_t add = std::min(budget, x);
        toChange[k] += add;
        everyColPlanCount[k] += add;
        budget -= add;
    }
    // What is left goes out ball by ball to any column, even one already at 6 or more, so the plan
    // can exceed the upper bound.
    while (budget > 0) {
        const auto k = static_cast<size_t>(draws.GetRandowInt32WithMax(kChannels));
        ++everyColPlanCount[k];
        ++toChange[k];
        --budget;
    }
    EngineLog::Step([&] { return "每列设定的数量: " + CountsText(everyColPlanCount); });
    EngineLog::Step([&] { return "每列需要增加的数量: " + CountsText(toChange); });
    return toChange;
}

void ChannelBall::Clear() {
    for (int32_t channel = 0; channel < kChannels; ++channel) GetBallList(channel).clear();
    everyColPlanCount.clear();
}

}  // namespace bingo
