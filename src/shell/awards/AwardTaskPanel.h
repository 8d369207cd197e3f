// The screen of a reached goal, opened by the award queue: the goal's achievement text and what
// it paid, in coins or chips, when it was reached. It plays "achieve" once in place, stays
// until its button is pressed, and tells the award queue when it has gone.
#pragma once

#include <cstdint>

#include "runtime/core/Handle.h"
#include "shell/awards/AwardPanel.h"

namespace rt {
class Text;
}

namespace bingo {

class AwardTaskPanel : public AwardPanel {
  public:
    AwardTaskPanel();

    // The goal shown (0 before the fill message).
    int32_t TaskId() const { return taskId_; }

    rt::Ref<rt::Text> uiTextDetail;
    rt::ObjectHandle uiGmObjCoin;
    rt::ObjectHandle uiGmObjChips;
    rt::Ref<rt::Text> uiTextAmount;

  protected:
    // The pair (type, goal id).
    void FillContent(const KeyValuesUpdate& kv) override;
    void OnShown() override;
    void SendFinish() override;
    bool ClosesItself() const override { return false; }

  private:
    int32_t taskId_ = 0;
};

}  // namespace bingo
