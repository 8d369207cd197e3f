// The notice dialog: a short text and an OK button. It is pushed first and filled by the one
// "ShowMsgBox" message that follows (UT_Helper::ShowMsgBox).
#pragma once

#include "common/MessageCenter.h"
#include "runtime/core/Handle.h"
#include "shell/DialogPanel.h"

namespace rt {
class Text;
}

namespace bingo {

class MsgBoxPanel : public DialogPanel {
  public:
    rt::Ref<rt::Text> uiTextInfo;

    void OnClickCloseBtn();
    void OnExitAnimDidStart() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnMessage(const KeyValuesUpdate& kv);

    DelMessageDelivery handler_;
};

}  // namespace bingo
