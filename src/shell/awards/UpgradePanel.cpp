/*
 * Adds up what each level of a climb paid, shows both levels and the two sums, and names the climb
 * again to the award queue as the screen goes. The sums are for show; nothing is paid here.
 */
#include "shell/awards/UpgradePanel.h"

#include "runtime/ui/Text.h"
#include "shell/SoundManager.h"
#include "shell/UT_Helper.h"
#include "tables/SysDefine.h"

namespace bingo {

UpgradePanel::UpgradePanel() : AwardPanel(SysDefine::MsgType_ShowUpgrade) {}

void UpgradePanel::FillContent(const KeyValuesUpdate& kv) {
    if (kv.Key() != SysDefine::MsgInfo_ShowUpgrade_FillContent) return;
    const FloatPair levels = kv.Pair();
    oldLevel_ = static_cast<int32_t>(levels.x);
    newLevel_ = static_cast<int32_t>(levels.y);
    uint64_t coins = 0;
    uint64_t chips = 0;
    // Starts above the level left, which is not part of this climb: from 3 to 5 it adds the awards
    // of 4 and 5. Equal levels give 0.
    for (int32_t level = oldLevel_ + 1; level <= newLevel_; ++level) {
        const UT_Helper::UpgradeAward award = UT_Helper::GetUpgradeAwardChips(level);
        coins += static_cast<uint64_t>(award.coins);
        chips += static_cast<uint64_t>(award.chips);
    }
    if (rt::Text* text = uiTextOldLevel.Get()) text->SetText(std::to_string(oldLevel_));
    if (rt::Text* text = uiTextNewLevel.Get()) text->SetText(std::to_string(newLevel_));
    if (rt::Text* text = uiTextReached.Get()) text->SetText(std::to_string(newLevel_));
    ShowAmount(uiTextCoin.Get(), coins);
    ShowAmount(uiTextChips.Get(), chips);
}

void UpgradePanel::OnShown() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->TryPlayEffect(SysDefine::Audio_LevelUp);
}

void UpgradePanel::SendFinish() {
    // Repeats the pair the fill message brought, cut to whole levels, or (0, 0) if none came.
    SendMessage(SysDefine::MsgType_AwardMsgOperation, SysDefine::MsgInfo_UpgradeAwardOp_Finish,
                FloatPair{static_cast<float>(oldLevel_), static_cast<float>(newLevel_)});
}

}  // namespace bingo
