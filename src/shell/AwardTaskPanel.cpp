/*
 * Fills, closes and reports the award dialog of one goal. The fill message brings a goal id; its
 * achievement row supplies the text, the currency and the amount. The id stays in taskId_ until
 * OnExit sends it back with the finish message.
 */
#include "shell/AwardTaskPanel.h"

#include "engine/CSVManager.h"
#include "engine/SysDefine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Text.h"
#include "shell/NumberText.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"

namespace bingo {

const char* AwardTaskPanel::FillMessageType() const {
    return SysDefine::MsgType_ShowTaskAward;
}

void AwardTaskPanel::OnEntryFinished() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->TryPlayEffect(SysDefine::Audio_Achieve);
    }
}

void AwardTaskPanel::Delegate_FillContent(const KeyValuesUpdate& kv) {
    if (kv.Key() != SysDefine::MsgInfo_ShowTaskAward_FillContent) return;
    const auto* pair = std::get_if<FloatPair>(&kv.Values());
    if (!pair) return;
    const auto id = static_cast<int32_t>(pair->y);
    const CF_Achievements::DataEntry* row = CSVManager::AchievementEntry(id);
    // An id without a row leaves the texts, the icons and taskId_ untouched, so the finish message
    // would still carry the previous value, 0 on a new panel.
    if (!row) return;
    taskId_ = id;
    if (rt::Text* detail = uiTextDetail.Get()) detail->SetText(row->Info2());
    const bool chips = row->PaysChips();
    UT_Helper::SetActive(uiGmObjCoin.Get(), !chips);
    UT_Helper::SetActive(uiGmObjChips.Get(), chips);
    if (rt::Text* amount = uiTextAmount.Get()) amount->SetText(GroupedNumber(row->RewardAmount()));
}

void AwardTaskPanel::OnClickClose() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
    UIManager::Instance().PopPanel();
}

void AwardTaskPanel::OnExit() {
    // Sent before the base exit, because that deactivates and destroys the panel's object.
    SendMessage(SysDefine::MsgType_AwardMsgOperation, SysDefine::MsgInfo_TaskAwardOp_Finish,
                taskId_);
    DialogPanel::OnExit();
}

}  // namespace bingo
