/*
 * Words a place for its season and shows it with two amounts of 0, once a pair arrives under the
 * fill key.
 */
#include "shell/awards/AwardRankPanel.h"

#include "runtime/ui/Text.h"
#include "tables/SysDefine.h"

namespace bingo {

AwardRankPanel::AwardRankPanel() : AwardPanel(SysDefine::MsgType_ShowRankAward) {}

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

void AwardRankPanel::FillContent(const KeyValuesUpdate& kv) {
    if (kv.Key() != SysDefine::MsgInfo_ShowRankAward_FillContent) return;
    // A value of another kind leaves the texts as they were.
    const auto* pair = std::get_if<FloatPair>(&kv.Values());
    if (!pair) return;
    if (rt::Text* detail = uiTextDetail.Get()) {
        // Both halves travel as floats and are cut to whole numbers: (1, 3) reads "You've got a
        // top 3 in this week ranking match."
        detail->SetText(DetailText(static_cast<int32_t>(pair->x), static_cast<int32_t>(pair->y)));
    }
    ShowAmount(uiTextCoin.Get(), 0);
    ShowAmount(uiTextChips.Get(), 0);
}

}  // namespace bingo
