// Keeps the player's files current without waiting for an orderly exit, since a phone may end
// the game at any moment. The save file is written once the wallet has differed from the one
// on disk for half a second, so the changes of one action (a payout and its counters) go into
// one write and every change is on disk within a second. The jackpot pools tick every second;
// when they are all that changed, the write waits longer, so a phone's flash is not written
// once a second for nothing the player earned. Preference saves asked for during a
// frame (RecordManager::RequestWriteConfig) are one save on the next frame.
#pragma once

#include <optional>

#include "common/SingletonComponent.h"

namespace bingo {

class RecordSaver : public SingletonComponent<RecordSaver> {
  public:
    // How long the first unsaved change waits for the others of the same moment.
    static constexpr double kGatherSeconds = 0.5;
    // How long changes of the jackpot pools alone wait.
    static constexpr double kPoolTickSeconds = 30.0;
    // The longest wait before a failed save is tried again (the wait doubles each time).
    static constexpr double kMaxRetrySeconds = 30.0;

  protected:
    void Update() override;

  private:
    // When the pending save is due, in real time since start-up (game time when headless).
    std::optional<double> dueAt_;
    double retryDelay_ = kGatherSeconds;
    // The pending save waits only for the jackpot pools' ticking.
    bool pendingPoolsOnly_ = false;
};

}  // namespace bingo
