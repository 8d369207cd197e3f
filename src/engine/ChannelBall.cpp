#include "engine/ChannelBall.h"

#include <algorithm>

#include "engine/ArrayHelper.h"
#include "engine/GameManager.h"
#include "engine/RandTools.h"
#include "runtime/core/Log.h"

namespace bingo {
namespace {

constexpr int32_t kChannels = 5;
constexpr int32_t kBalanceLow = 4;
constexpr int32_t kBalanceHigh = 6;

void EraseFirst(std::vector<int32_t>& list, int32_t value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void ChannelBall::Add(int32_t channelIndex, int32_t ballIndex) {
    if (channelIndex < 0 || channelIndex >= kChannels) return;
    GetBallList(channelIndex).push_back(ballIndex);
}

void ChannelBall::Add(int32_t channelIndex, const std::vector<int32_t>& list) {
    if (channelIndex < 0 || channelIndex >= kChannels) return;
    auto& target = GetBallList(channelIndex);
    target.insert(target.end(), list.begin(), list.end());
}

std::vector<int32_t>& ChannelBall::GetBallList(int32_t channelIndex) {
    switch (channelIndex) {
        case 0:
            return b;
        case 1:
            return ii;
        case 2:
            return n;
        case 3:
            return g;
        case 4:
            return o;
        default:
            outsideChannels_.clear();
            return outsideChannels_;
    }
}

const std::vector<int32_t>& ChannelBall::GetBallList(int32_t channelIndex) const {
    return const_cast<ChannelBall*>(this)->GetBallList(channelIndex);
}

void ChannelBall::Remove(const ChannelBall& other) {
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        auto& list = GetBallList(channel);
        for (int32_t value : other.GetBallList(channel)) EraseFirst(list, value);
    }
}

void ChannelBall::RemoveItem(int32_t item) {
    EraseFirst(GetBallList(GameManager::GetBingoIndex(item)), item);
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
        auto& list = GetBallList(channel);
        list.clear();
        for (int32_t k = 1; k <= 15; ++k) list.push_back(15 * channel + k);
    }
}

std::vector<int32_t> ChannelBall::GetTotalAmount() const {
    std::vector<int32_t> all;
    all.reserve(static_cast<size_t>(TotalCount()));
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        for (int32_t value : GetBallList(channel)) {
            if (value != 0) all.push_back(value);
        }
    }
    return all;
}

int32_t ChannelBall::TotalCount() const {
    return static_cast<int32_t>(b.size() + ii.size() + n.size() + g.size() + o.size());
}

void ChannelBall::DistinctTotal() {
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        auto& list = GetBallList(channel);
        size_t kept = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(kept),
                          list[i]) == list.begin() + static_cast<std::ptrdiff_t>(kept)) {
                list[kept++] = list[i];
            }
        }
        list.resize(kept);
    }
}

std::vector<int32_t> ChannelBall::DealColBalance(int32_t totalCount) {
    everyColPlanCount.assign(kChannels, 0);
    std::vector<int32_t> toChange(kChannels, 0);
    int32_t budget = totalCount;
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        everyColPlanCount[static_cast<size_t>(channel)] =
            static_cast<int32_t>(GetBallList(channel).size());
        budget -= everyColPlanCount[static_cast<size_t>(channel)];
    }
    for (size_t k = 0; k < kChannels; ++k) {
        const int32_t count = everyColPlanCount[k];
        if (count >= kBalanceHigh) continue;
        const int32_t x =
            RandTools::GetSimpleRandomRange(std::max(0, kBalanceLow - count), kBalanceHigh - count);
        const int32_t add = std::min(budget, x);
        toChange[k] += add;
        everyColPlanCount[k] += add;
        budget -= add;
    }
    while (budget > 0) {
        const auto k = static_cast<size_t>(RandTools::GetRandowInt32WithMax(kChannels));
        ++everyColPlanCount[k];
        ++toChange[k];
        --budget;
    }
    auto same = [](int32_t v) { return v; };
    rt::Log::Info("每列设定的数量: " +
                  ArrayHelper::ListValueToString(everyColPlanCount, same, false));
    rt::Log::Info("每列需要增加的数量: " + ArrayHelper::ListValueToString(toChange, same, false));
    return toChange;
}

void ChannelBall::Clear() {
    for (int32_t channel = 0; channel < kChannels; ++channel) GetBallList(channel).clear();
    everyColPlanCount.clear();
}

}  // namespace bingo
