// The life every award screen shares (level-up, jackpot, puzzle, goal, ranking): it listens for
// its content from creation, slides in as every dialog does, and closes itself after five
// seconds (unless it waits for the player, as a goal's does) or at the collect button. On its way
// out it stops listening; as it goes it may tell the award queue that its screen is done. The
// awards are paid when they are decided: these screens only show what was paid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/MessageCenter.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Routine.h"
#include "shell/DialogPanel.h"

namespace rt {
class Text;
}

namespace bingo {

class AwardPanel : public DialogPanel {
  public:
    static constexpr double _showTimeLength = 5.0;
    static constexpr float kCountSeconds = 0.8f;

    // The collect button: closes the screen at once.
    void OnClickClose();
    // Whether the collect button or the timer has closed it.
    bool Closing() const { return closing_; }

    void OnEnter() override;
    void OnExitAnimDidStart() override;
    void OnExit() override;

  protected:
    explicit AwardPanel(std::string contentType) : contentType_(std::move(contentType)) {}

    void Awake() override;
    void OnDestroy() override;
    void OnEntryFinished() override;

    // Shows the content of the fill message.
    virtual void FillContent(const KeyValuesUpdate& kv) = 0;
    // Sent as the screen goes (the queued screens tell the award queue).
    virtual void SendFinish() {}
    // After the slide-in (the level-up's fanfare).
    virtual void OnShown() {}
    // Whether the screen closes by itself after _showTimeLength (or only at its button).
    virtual bool ClosesItself() const { return true; }
    // Shows an amount that counts up from 0 once the slide-in has ended.
    void ShowAmount(rt::Text* text, uint64_t amount);

  private:
    rt::Routine CloseAfterShowTime();
    void Close();
    void StopListening();

    struct Amount {
        rt::Ref<rt::Text> text;
        uint64_t value = 0;
    };
    std::vector<Amount> amounts_;
    std::string contentType_;
    DelMessageDelivery fillHandler_;
    bool listening_ = false;
    bool closing_ = false;
};

}  // namespace bingo
