/*
 * Turns the fill message into the fixed word and a chip amount that counts up; messages with
 * another key change nothing, and AwardPanel does the rest.
 */
#include "shell/awards/AwardJackpotPanel.h"

#include "runtime/ui/Text.h"
#include "shell/UT_Helper.h"
#include "tables/SysDefine.h"

namespace bingo {

AwardJackpotPanel::AwardJackpotPanel() : AwardPanel(SysDefine::MsgType_ShowJackpotAward) {}

void AwardJackpotPanel::FillContent(const KeyValuesUpdate& kv) {
    if (kv.Key() != SysDefine::MsgInfo_ShowJackpotAward_FillContent) return;
    if (rt::Text* text = uiTextDetail.Get()) text->SetText("jackpot!");
    ShowAmount(uiTextAward.Get(), kv.UInt64());
}

}  // namespace bingo
