/*
 * Subscribes to the dialog's fill message in Awake and passes each one to Delegate_FillContent,
 * until the exit starts or the object is destroyed, whichever comes first.
 */
#include "shell/AwardDialogPanel.h"

#include "runtime/core/GameObject.h"

namespace bingo {

void AwardDialogPanel::Awake() {
    handler_ =
        DelMessageDelivery([self = rt::Ref<AwardDialogPanel>(this)](const KeyValuesUpdate& kv) {
            if (AwardDialogPanel* panel = self.Get()) panel->Delegate_FillContent(kv);
        });
    MessageCenter::AddMsgListener(FillMessageType(), handler_);
}

// Both the exit and OnDestroy call this; clearing handler_ makes the second call do nothing.
void AwardDialogPanel::StopListening() {
    if (handler_) MessageCenter::RemoveMsgListener(FillMessageType(), handler_);
    handler_ = {};
}

void AwardDialogPanel::OnDestroy() {
    StopListening();
}

void AwardDialogPanel::OnExitAnimDidStart() {
    StopListening();
    DialogPanel::OnExitAnimDidStart();
}

}  // namespace bingo
