/*
 * Shows award screens one at a time from a first-in, first-out queue. PutIn appends, Update looks
 * only at the head, and a close message marks that head finished through the listener that Init
 * registers. Clear undoes Init.
 */
#include "record/OperationQueue.h"

#include "tables/SysDefine.h"

namespace bingo {

void OperationQueue::PutIn(std::unique_ptr<OperationItem> item) {
    if (item) dataQueue.push_back(std::move(item));
}

void OperationQueue::Update() {
    if (dataQueue.empty()) return;
    OperationItem& head = *dataQueue.front();
    switch (head.State()) {
        case OperationState::Wait:
            // While paused, a waiting head stays where it is; a finished one is still removed.
            if (!_pause) head.OnOperation();
            return;
        case OperationState::Finish:
            // The next item starts on a later step.
            dataQueue.pop_front();
            return;
        default:
            return;
    }
}

void OperationQueue::Init() {
    // A second Init returns here, so one close message is not heard twice.
    if (_delegateFillInfo) return;
    _delegateFillInfo = DelMessageDelivery(
        [queue = std::weak_ptr<OperationQueue*>(self_)](const KeyValuesUpdate& kv) {
            if (const auto alive = queue.lock()) (*alive)->Delegate_OnFinish(kv);
        });
    MessageCenter::AddMsgListener(SysDefine::MsgType_AwardMsgOperation, _delegateFillInfo);
}

void OperationQueue::Clear() {
    if (_delegateFillInfo) {
        MessageCenter::RemoveMsgListener(SysDefine::MsgType_AwardMsgOperation, _delegateFillInfo);
        _delegateFillInfo = {};
    }
    dataQueue.clear();
}

void OperationQueue::Delegate_OnFinish(const KeyValuesUpdate&) {
    // Only the state changes here; Update removes the item later, so it is not destroyed while its
    // close message is being handled.
    if (!dataQueue.empty()) dataQueue.front()->SetState(OperationState::Finish);
}

std::vector<std::string> OperationQueue::Kinds() const {
    std::vector<std::string> kinds;
    kinds.reserve(dataQueue.size());
    for (const auto& item : dataQueue) kinds.push_back(item->Kind());
    return kinds;
}

}  // namespace bingo
