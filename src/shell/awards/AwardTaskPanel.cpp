/*
 * Looks up the goal named by the fill message, shows its text and reward, and reports its id to
 * the award queue as the screen goes. A failed lookup leaves the screen unchanged.
 */
#include "shell/awards/AwardTaskPanel.h"

#include "runtime/ui/Text.h"
#include "shell/SoundManager.h"
#include "shell/UT_Helper.h"
#include "tables/CSVManager.h"
#include "tables/SysDefine.h"

namespace bingo {

AwardTaskPanel::AwardTaskPanel() : AwardPanel(SysDefine::MsgType_ShowTaskAward) {}

void AwardTaskPanel::FillContent(const KeyValuesUpdate& kv) {
    if (kv.Key() != SysDefine::MsgInfo_ShowTaskAward_FillContent) return;
    const auto* pair = std::get_if<FloatPair>(&kv.Values());
    if (!pair) return;
    const auto id = static_cast<int32_t>(pair->y);
    const CF_Achievements::DataEntry* row = CSVManager::AchievementEntry(id);
    if (!row) return;
    // Set only once the row is found, so SendFinish sends 0 if no goal was ever shown.
    taskId_ = id;
    if (rt::Text* detail = uiTextDetail.Get()) detail->SetText(row->Info2());
    const bool chips = row->PaysChips();
    // The icons share one spot, so exactly one of them may be on.
    UT_Helper::SetActive(uiGmObjCoin.Get(), !chips);
    UT_Helper::SetActive(uiGmObjChips.Get(), chips);
    ShowAmount(uiTextAmount.Get(), row->RewardAmount());
}

void AwardTaskPanel::OnShown() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->TryPlayEffect(SysDefine::Audio_Achieve);
    }
}

void AwardTaskPanel::SendFinish() {
    SendMessage(SysDefine::MsgType_AwardMsgOperation, SysDefine::MsgInfo_TaskAwardOp_Finish,
                taskId_);
}

}  // namespace bingo
