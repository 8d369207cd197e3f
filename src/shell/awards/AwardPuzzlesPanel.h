// The screen of a completed puzzle: "Complete the puzzle" and the chips it paid when its last
// piece was stored. It tells the award queue when it closes.
#pragma once

#include <cstdint>

#include "runtime/core/Handle.h"
#include "shell/awards/AwardPanel.h"

namespace rt {
class Text;
}

namespace bingo {

class AwardPuzzlesPanel : public AwardPanel {
  public:
    AwardPuzzlesPanel();

    rt::Ref<rt::Text> uiTextDetail;
    rt::Ref<rt::Text> uiTextAward;

  protected:
    void FillContent(const KeyValuesUpdate& kv) override;
    void SendFinish() override;

  private:
    uint64_t award_ = 0;
};

}  // namespace bingo
