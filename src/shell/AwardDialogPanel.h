// An award dialog: it hears its one fill message (sent right after it is pushed) from its
// creation until its exit starts, and otherwise enters and leaves as every dialog does.
#pragma once

#include "common/MessageCenter.h"
#include "shell/DialogPanel.h"

namespace bingo {

class AwardDialogPanel : public DialogPanel {
  public:
    // No more fill messages; the content slides out.
    void OnExitAnimDidStart() override;

  protected:
    // The message type the dialog's content comes with ("ShowTaskAward", ...).
    virtual const char* FillMessageType() const = 0;
    virtual void Delegate_FillContent(const KeyValuesUpdate& kv) = 0;

    void Awake() override;
    void OnDestroy() override;

  private:
    void StopListening();

    DelMessageDelivery handler_;
};

}  // namespace bingo
