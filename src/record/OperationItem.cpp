/*
 * Opens the award screens of the queue's items: each override lets the base mark the item doing,
 * then calls its handler in AwardScreens if one is set.
 */
#include "record/OperationItem.h"

#include "common/EngineLog.h"
#include "record/AwardScreens.h"

namespace bingo {

void OperationItem::OnOperation() {
    state_ = OperationState::Doing;
}

void OperationItemUpgrade::OnOperation() {
    // Marked first, so a state the handler sets while it runs is not overwritten with Doing.
    OperationItem::OnOperation();
    EngineLog::Step([] { return "打开升级UI"; });
    if (const auto& show = AwardScreens::Instance().showUpgrade) show(OldLevel, NewLevel);
}

void TaskAwardOperationItem::OnOperation() {
    OperationItem::OnOperation();
    if (const auto& show = AwardScreens::Instance().showTask) show(AwardType, AwardId);
}

void OperationItemPuzzles::OnOperation() {
    OperationItem::OnOperation();
    if (const auto& show = AwardScreens::Instance().showPuzzles) show(PuzzlesAward);
}

}  // namespace bingo
