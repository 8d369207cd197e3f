// The prize dialog of a ranking result. The game is offline and ranks no one, so nothing opens
// it in play (UT_Helper::ShowAwardRank would); it shows the place and pays nothing. It closes
// itself 5 s after it is in place, or at its button.
#pragma once

#include <cstdint>
#include <string>

#include "common/MessageCenter.h"
#include "runtime/core/Handle.h"
#include "shell/DialogPanel.h"

namespace rt {
class Text;
}

namespace bingo {

class AwardRankPanel : public DialogPanel {
  public:
    static constexpr float _showTimeLength = 5.0f;

    void OnExitAnimDidStart() override;

    // The fill message: the pair (season, rank).
    void Delegate_FillContent(const KeyValuesUpdate& kv);
    void OnClickClose();
    // The dialog's words for a place in a season (0 daily, 1 weekly, 2 monthly; "" otherwise).
    static std::string DetailText(int32_t season, int32_t rank);

    // ---- the layout (wired by the template) ------------------------------------------------
    rt::Ref<rt::Text> uiTextDetail;
    rt::Ref<rt::Text> uiTextCoin;
    rt::Ref<rt::Text> uiTextChips;

  protected:
    void Awake() override;
    void OnDestroy() override;
    // Starts the timer that closes the dialog.
    void OnEntryFinished() override;

  private:
    void StopListening();

    DelMessageDelivery handler_;
    bool closing_ = false;
};

}  // namespace bingo
