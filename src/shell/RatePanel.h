// The rating dialog the lobby opens once the player has played a while: five stars and the
// question whether the game deserves them. Rate opens the game's own store page (the reward
// for it is paid by the lobby on the player's return), Later and No close it; after any of the
// three answers the lobby never asks again.
#pragma once

#include <array>

#include "runtime/core/Handle.h"
#include "shell/DialogPanel.h"

namespace bingo {

class RatePanel : public DialogPanel {
  public:
    static constexpr int itemNum = 5;
    // The rating states of the record.
    static constexpr int32_t kStateFinished = 1;
    static constexpr int32_t kStateWentToStore = 2;
    static constexpr int32_t kStateLater = 3;

    // Set in the template: the stars, which pop up one after another once the dialog is in.
    std::array<rt::ObjectHandle, itemNum> uiStars;

    // Slides in and notes the level the player was asked at.
    void OnEnter() override;
    void OnClickNoBtn();
    void OnClickConfirmBtn();
    void OnClickLaterBtn();

  protected:
    void OnEntryFinished() override;

  private:
    void Answer(int32_t state);
};

}  // namespace bingo
