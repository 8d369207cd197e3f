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
        retryDelay_ = kGatherSeconds;
        return;
    }
    // Real time since start-up: the wall clock's pace in a window, and headless runs (which
    // step game time faster than the wall clock) save sooner, never later.
    const double now = GetEngine().GetClock().RealtimeSinceStartup();
    if (!dueAt_) {
        dueAt_ = now + kGatherSeconds;
        return;
    }
    if (now < *dueAt_) return;
    if (record.WriteRecord()) {
        dueAt_.reset();
        retryDelay_ = kGatherSeconds;
        return;
    }
    // A failing disk is tried again less and less often, not on every frame.
    retryDelay_ = std::min(retryDelay_ * 2, kMaxRetrySeconds);
    dueAt_ = now + retryDelay_;
}

}  // namespace bingo
