// The quit dialog the back key opens in the lobby: yes ends the game in order (the preferences
// are saved first, then the orderly exit writes the record), no closes the dialog, and the
// picture opens the store page of the maker's other games.
#pragma once

#include "shell/DialogPanel.h"

namespace bingo {

class QuitPanel : public DialogPanel {
  public:
    void OnClickYesBtn();
    void OnClickNoBtn();
    void OnClickImgBtn();
};

}  // namespace bingo
