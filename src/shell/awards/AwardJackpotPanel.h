// The jackpot screen, opened by the round above itself when a card wins the stage's jackpot:
// "jackpot!" and the chips the jackpot paid. It is not queued and tells no one when it closes.
#pragma once

#include "runtime/core/Handle.h"
#include "shell/awards/AwardPanel.h"

namespace rt {
class Text;
}

namespace bingo {

class AwardJackpotPanel : public AwardPanel {
  public:
    AwardJackpotPanel();

    rt::Ref<rt::Text> uiTextDetail;
    rt::Ref<rt::Text> uiTextAward;

  protected:
    void FillContent(const KeyValuesUpdate& kv) override;
};

}  // namespace bingo
