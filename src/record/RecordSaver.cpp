#include "record/RecordSaver.h"

#include <algorithm>

#include "record/RecordManager.h"
#include "runtime/core/Engine.h"

namespace bingo {

void RecordSaver::Update() {
    RecordManager& record = RecordManager::Instance();
    if (record.ConfigWriteRequested()) record.WriteConfig();

    if (!record.RecordChanged()) {
        dueAt_.reset();
        pendingPoolsOnly_ = false;
        retryDelay_ = kGatherSeconds;
        return;
    }
    // Real time since start-up: the wall clock's pace in a window, and headless runs (which
    // step game time faster than the wall clock) save sooner, never later.
    const double now = GetEngine().GetClock().RealtimeSinceStartup();
    const bool poolsOnly = record.OnlyJackpotPoolsChanged();
    if (!dueAt_) {
        dueAt_ = now + (poolsOnly ? kPoolTickSeconds : kGatherSeconds);
        pendingPoolsOnly_ = poolsOnly;
        return;
    }
    if (pendingPoolsOnly_ && !poolsOnly) {
        // What the player earned does not wait for the pools.
        dueAt_ = std::min(*dueAt_, now + kGatherSeconds);
        pendingPoolsOnly_ = false;
    }
    if (now < *dueAt_) return;
    if (record.WriteRecord()) {
        dueAt_.reset();
        pendingPoolsOnly_ = false;
        retryDelay_ = kGatherSeconds;
        return;
    }
    // A failing disk is tried again less and less often, not on every frame.
    retryDelay_ = std::min(retryDelay_ * 2, kMaxRetrySeconds);
    dueAt_ = now + retryDelay_;
}

}  // namespace bingo
