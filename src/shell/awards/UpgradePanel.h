// The level-up screen: the level left and the level reached, and the coins and chips the
// climb paid (500 coins and 5 chips a level, paid when the level was reached).
#pragma once

#include <cstdint>

#include "runtime/core/Handle.h"
#include "shell/awards/AwardPanel.h"

namespace rt {
class Text;
}

namespace bingo {

class UpgradePanel : public AwardPanel {
  public:
    UpgradePanel();

    rt::Ref<rt::Text> uiTextOldLevel;
    rt::Ref<rt::Text> uiTextNewLevel;
    // The reached level once more, at the end of the climb's words.
    rt::Ref<rt::Text> uiTextReached;
    rt::Ref<rt::Text> uiTextCoin;
    rt::Ref<rt::Text> uiTextChips;

  protected:
    void FillContent(const KeyValuesUpdate& kv) override;
    void SendFinish() override;
    void OnShown() override;

  private:
    int32_t oldLevel_ = 0;
    int32_t newLevel_ = 0;
};

}  // namespace bingo
