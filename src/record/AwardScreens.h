// How the award queue opens its screens. The screens live above the record, so the shell fills
// these in when the game boots; without them (the simulator, record tests) a queued award
// opens nothing and its item waits until it is finished or dropped.
#pragma once

#include <cstdint>
#include <functional>

namespace bingo {

struct AwardScreens {
    // The level-up screen for the climb from oldLevel to newLevel.
    std::function<void(int32_t oldLevel, int32_t newLevel)> showUpgrade;
    // The screen of a reached goal (type 0 daily, 1 weekly).
    std::function<void(int32_t taskType, int32_t taskId)> showTask;
    // The screen of a completed puzzle and the chips it paid.
    std::function<void(uint64_t award)> showPuzzles;

    // The screens of this run (one set, in the registry).
    static AwardScreens& Instance();
};

}  // namespace bingo
