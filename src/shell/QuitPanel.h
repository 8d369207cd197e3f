// The quit dialog the back key opens in the lobby: yes ends the game in order (the record and
// the preferences are saved by the orderly exit), no closes the dialog.
#pragma once

#include "shell/DialogPanel.h"

namespace bingo {

class QuitPanel : public DialogPanel {
  public:
    void OnClickYesBtn();
    void OnClickNoBtn();
};

}  // namespace bingo
