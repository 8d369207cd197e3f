// The award dialog of a reached goal, opened by the award queue: the goal's achievement text
// and what it paid, in coins or chips. The goal was paid when it was reached; this dialog only
// shows it. It stays until its button is pressed, and tells the queue when it has gone.
#pragma once

#include <cstdint>

#include "runtime/core/Handle.h"
#include "shell/AwardDialogPanel.h"

namespace rt {
class Text;
}  // namespace rt

namespace bingo {

class AwardTaskPanel : public AwardDialogPanel {
  public:
    // Tells the award queue the goal's screen has gone, then is destroyed.
    void OnExit() override;

    // The fill message: the pair (type, goal id).
    void Delegate_FillContent(const KeyValuesUpdate& kv) override;
    void OnClickClose();

    // The goal shown (0 before the fill message).
    int32_t TaskId() const { return taskId_; }

    // ---- the layout (wired by the template) ------------------------------------------------
    rt::Ref<rt::Text> uiTextDetail;
    rt::ObjectHandle uiGmObjCoin;
    rt::ObjectHandle uiGmObjChips;
    rt::Ref<rt::Text> uiTextAmount;

  protected:
    const char* FillMessageType() const override;
    // The "achieve" sound once the card is in place.
    void OnEntryFinished() override;

  private:
    int32_t taskId_ = 0;
};

}  // namespace bingo
