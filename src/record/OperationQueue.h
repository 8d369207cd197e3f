// The award queue: award screens (level-ups, reached goals, completed puzzles) in the order the
// awards arose, opened one at a time. The next screen opens only on a step after the previous
// one has closed, and never while the queue is paused. Its awards are paid when they are
// decided; the queue only shows them, so items still waiting when the game ends are dropped
// without loss.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/MessageCenter.h"
#include "record/OperationItem.h"

namespace bingo {

class OperationQueue {
  public:
    OperationQueue() = default;
    OperationQueue(const OperationQueue&) = delete;
    OperationQueue& operator=(const OperationQueue&) = delete;

    // Appends the item; nothing opens before the next step.
    void PutIn(std::unique_ptr<OperationItem> item);
    // One step: opens the waiting head (unless paused), or lets a finished head go.
    void Update();
    void SetPause(bool bPause) { _pause = bPause; }
    bool Paused() const { return _pause; }
    // Listens for the screens' close message ("AwardMsgOperation").
    void Init();
    // Stops listening and drops every item.
    void Clear();
    // Drops every item and keeps listening (a player who closes each screen at once).
    void DropItems() { dataQueue.clear(); }
    // Any close message finishes the head item, whatever it carries.
    void Delegate_OnFinish(const KeyValuesUpdate& kv);

    bool Empty() const { return dataQueue.empty(); }
    const OperationItem* Head() const {
        return dataQueue.empty() ? nullptr : dataQueue.front().get();
    }
    // The kinds of the items, head first, for the state dump.
    std::vector<std::string> Kinds() const;

  private:
    std::deque<std::unique_ptr<OperationItem>> dataQueue;
    DelMessageDelivery _delegateFillInfo;
    bool _pause = false;
    // The listener reaches the queue through this; it goes with the queue, so a close message
    // sent after the record is gone finishes nothing.
    std::shared_ptr<OperationQueue*> self_ = std::make_shared<OperationQueue*>(this);
};

}  // namespace bingo
