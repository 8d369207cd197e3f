// The name dialog: the player's name in an input field; confirming stores the typed name as
// the name rule makes it (UserNameRule.h), or opens the debug console when the debug code was
// typed. An empty name changes nothing. Either way the dialog closes.
//
//   template "Prefabs/UserNamePanel": root (CanvasGroup) > "Content" (the card) > "Field"
//   (the InputField), "Confirm", "Close"
#pragma once

#include "runtime/core/Behaviour.h"
#include "shell/DialogPanel.h"

namespace rt {
class InputField;
}

namespace bingo {

class UserNamePanel : public DialogPanel {
  public:
    // The field takes the debug code too, which may be longer than a name.
    static int FieldCharacterLimit();

    void OnEnter() override;

    void OnClickClose();
    void OnClickConfirm();

    rt::Ref<rt::InputField> uiInputName;
};

}  // namespace bingo
