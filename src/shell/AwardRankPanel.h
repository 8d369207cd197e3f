// The prize dialog of a ranking result. The game is offline and ranks no one, so nothing opens
// it in play (UT_Helper::ShowAwardRank would); it shows the place and pays nothing. It closes
// itself 5 s after it is in place, or at its button.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/Handle.h"
#include "shell/AwardDialogPanel.h"

namespace rt {
class Text;
}

namespace bingo {

class AwardRankPanel : public AwardDialogPanel {
  public:
    static constexpr float _showTimeLength = 5.0f;

    // The fill message: the pair (season, rank).
    void Delegate_FillContent(const KeyValuesUpdate& kv) override;
    void OnClickClose();
    // The dialog's words for a place in a season (0 daily, 1 weekly, 2 monthly; "" otherwise).
    static std::string DetailText(int32_t season, int32_t rank);

    // ---- the layout (wired by the template) ------------------------------------------------
    rt::Ref<rt::Text> uiTextDetail;
    rt::Ref<rt::Text> uiTextCoin;
    rt::Ref<rt::Text> uiTextChips;

  protected:
    const char* FillMessageType() const override;
    // Starts the timer that closes the dialog.
    void OnEntryFinished() override;

  private:
    bool closing_ = false;
};

}  // namespace bingo
