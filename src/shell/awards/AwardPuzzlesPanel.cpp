/*
 * Shows the chips a fill message carries and keeps the figure, so that the finish message can name
 * the same amount as the screen goes.
 */
#include "shell/awards/AwardPuzzlesPanel.h"

#include "runtime/ui/Text.h"
#include "shell/UT_Helper.h"
#include "tables/SysDefine.h"

namespace bingo {

AwardPuzzlesPanel::AwardPuzzlesPanel() : AwardPanel(SysDefine::MsgType_ShowPuzzlesAward) {}

void AwardPuzzlesPanel::FillContent(const KeyValuesUpdate& kv) {
    if (kv.Key() != SysDefine::MsgInfo_ShowPuzzlesAward_FillContent) return;
    award_ = kv.UInt64();
    if (rt::Text* text = uiTextDetail.Get()) text->SetText("Complete the puzzle");
    ShowAmount(uiTextAward.Get(), award_);
}

// Reports 0 when no fill message with the right key has arrived.
void AwardPuzzlesPanel::SendFinish() {
    SendMessage(SysDefine::MsgType_AwardMsgOperation, SysDefine::MsgInfo_PuzzlesAwardOp_Finish,
                award_);
}

}  // namespace bingo
