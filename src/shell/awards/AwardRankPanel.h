// The prize screen of a ranking result. The game is offline and ranks no one, so nothing opens
// it in play (UT_Helper::ShowAwardRank would); it shows the place and pays nothing.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/Handle.h"
#include "shell/awards/AwardPanel.h"

namespace rt {
class Text;
}

namespace bingo {

class AwardRankPanel : public AwardPanel {
  public:
    AwardRankPanel();

    // The screen's words for a place in a season (0 daily, 1 weekly, 2 monthly; "" otherwise).
    static std::string DetailText(int32_t season, int32_t rank);

    rt::Ref<rt::Text> uiTextDetail;
    rt::Ref<rt::Text> uiTextCoin;
    rt::Ref<rt::Text> uiTextChips;

  protected:
    // The pair (season, rank).
    void FillContent(const KeyValuesUpdate& kv) override;
};

}  // namespace bingo
