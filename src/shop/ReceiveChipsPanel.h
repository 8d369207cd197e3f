// The gift popup: the game hands the player a fixed gift of coins or chips (a watched rewarded
// video, the rating reward). Opened outside the panel stack (UIManager::OpenReciveRewardPanel),
// it pays the gift into the wallet and saves at once, then slides in; its confirm button
// closes it.
#pragma once

#include <cstdint>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"
#include "shell/IRewardPopup.h"

namespace rt {
class Text;
}

namespace bingo {

class ReceiveChipsPanel : public rt::Behaviour, public IRewardPopup {
  public:
    static constexpr float kSlideSeconds = 0.5f;

    // Pays and shows the gift: kind 0 coins, any other kind chips; both numbers are cut to
    // whole numbers (an amount below 1 pays nothing).
    void InitRewardPanel(float kind, float amount) override;
    // Confirm button: the popup goes at once.
    void OnClickConfirm();

    // Set in the template.
    rt::ObjectHandle content;
    rt::ObjectHandle uiGObj_coins;
    rt::ObjectHandle uiGObj_chips;
    rt::Ref<rt::Text> uiText_detail;

  protected:
    // Slides the content in from one screen width to the right; then touches and "achieve".
    void Start() override;
};

}  // namespace bingo
