/*
 * Shows a ranking result and closes by timer or by button. The fill message sets the texts, and
 * the end of the entry starts the timer. Both ways out share closing_, so a click keeps the
 * pending timer from popping a panel again.
 */
#include "shell/AwardRankPanel.h"

#include "engine/SysDefine.h"
#include "runtime/ui/Text.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"

namespace bingo {

const char* AwardRankPanel::FillMessageType() const {
    return SysDefine::MsgType_ShowRankAward;
}

std::string AwardRankPanel::DetailText(int32_t season, int32_t rank) {
    const std::string place = std::to_string(rank);
    switch (season) {
        case 0:
            return "You've got a top " + place + " in today's ranking match.";
        case 1:
            return "You've got a top " + place + " in this week ranking match.";
        case 2:
            return "You've got a top " + place + " in this month ranking match.";
        default:
            return "";
    }
}

void AwardRankPanel::Delegate_FillContent(const KeyValuesUpdate& kv) {
    if (kv.Key() != SysDefine::MsgInfo_ShowRankAward_FillContent) return;
    // Values of another type are ignored, which leaves the texts as they were.
    const auto* pair = std::get_if<FloatPair>(&kv.Values());
    if (!pair) return;
    if (rt::Text* detail = uiTextDetail.Get()) {
        // The casts drop any fraction: the pair (1, 3) gives "You've got a top 3 in this week
        // ranking match."
        detail->SetText(DetailText(static_cast<int32_t>(pair->x), static_cast<int32_t>(pair->y)));
    }
    if (rt::Text* coin = uiTextCoin.Get()) coin->SetText("0");
    if (rt::Text* chips = uiTextChips.Get()) chips->SetText("0");
}

void AwardRankPanel::OnEntryFinished() {
    closing_ = false;
    UT_Helper::DelayToInvokeDo(
        *this,
        [self = rt::Ref<AwardRankPanel>(this)] {
            // Two checks for two cases: Get gives null if the panel is gone by now, and closing_
            // is set if it was clicked but still exists, for example while it slides out.
            AwardRankPanel* panel = self.Get();
            if (panel && !panel->closing_) UIManager::Instance().PopPanel();
        },
        _showTimeLength);
}

void AwardRankPanel::OnClickClose() {
    // Set before the pop because PopPanel is not told which panel to close, so a late timer could
    // otherwise take away a different one.
    closing_ = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
    UIManager::Instance().PopPanel();
}

}  // namespace bingo
