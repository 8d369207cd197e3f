// The settings dialog the top bar's gear opens: music, sound effects and notifications switched
// on and off, the ball-call speed of the next rounds, the player's id and the game's version, and
// a feedback mail. Every change is stored at once; opening the dialog only shows the stored
// settings and changes none of them.
#pragma once

#include "runtime/core/Handle.h"
#include "shell/DialogPanel.h"

namespace rt {
class Text;
class Toggle;
}  // namespace rt

namespace bingo {

class CallSpeedChoice;
class RecordManager;

class SettingPanel : public DialogPanel {
  public:
    // Set in the template.
    rt::Ref<rt::Toggle> uiToggleMusic;
    rt::Ref<rt::Toggle> uiToggleSound;
    rt::Ref<rt::Toggle> uiToggleNotification;
    rt::Ref<CallSpeedChoice> uiCallSpeed;
    rt::Ref<rt::Text> uiText_version;
    rt::Ref<rt::Text> uiText_userId;

    // The feedback mail's subject: "Feedback From " + product + " [" + device model + "]  " +
    // version.
    static std::string FeedbackSubject(const std::string& productName,
                                       const std::string& deviceModel, const std::string& version);

    void OnEnter() override;
    void OnClosePanel();
    void OnValueChangedOfMusic();
    void OnValueChangedOfSound();
    void OnValueChangedOfNotification();
    void OnFeedbackBtn();

  protected:
    // First frame: the switches and the speed show the stored settings, and the id is shown.
    void Start() override;

  private:
    // The switch, when the dialog has been filled and the switch exists.
    const rt::Toggle* Changed(const rt::Ref<rt::Toggle>& toggle) const;
    // Stores a switch's value through the record's setter, on disk by the next frame.
    static void Store(bool on, void (RecordManager::*setter)(bool));

    bool filled_ = false;
};

}  // namespace bingo
