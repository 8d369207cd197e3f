/*
 * Shows the stored settings in the dialog and handles the notification switch, the feedback mail
 * and closing. The version is written on each entry, while the switches, call speed and player id
 * are filled in Start, on the first frame. After that a change goes from the switch through a
 * check that the dialog is filled and into the player's record.
 */
#include "shell/SettingPanel.h"

#include "BuildSettings.h"
#include "platform/CallAndroid.h"
#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Platform.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/Toggle.h"
#include "shell/CallSpeedChoice.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"

namespace bingo {
namespace {

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
}

}  // namespace

// Needs no dialog, as all parts are passed in. "Game", "Phone" and "1.2" give "Feedback From Game
// [Phone]  1.2", with two spaces before the version and no "v", unlike the label in the dialog.
std::string SettingPanel::FeedbackSubject(const std::string& productName,
                                          const std::string& deviceModel,
                                          const std::string& version) {
    return "Feedback From " + productName + " [" + deviceModel + "]  " + version;
}

void SettingPanel::OnEnter() {
    DialogPanel::OnEnter();
    if (rt::Text* version = uiText_version.Get()) {
        version->SetText(std::string("v").append(GetEngine().Platform().Version()));
    }
}

void SettingPanel::Start() {
    const RecordManager& record = RecordManager::Instance();
    // Shown without telling the handlers, so that nothing is stored or switched by opening.
    Show(uiToggleNotification, record.OpenNotification());
    FillSoundSwitches();
    if (CallSpeedChoice* speed = uiCallSpeed.Get()) speed->Fill();
    // The zeros are a fixed prefix, not padding to a width.
    if (rt::Text* id = uiText_userId.Get()) id->SetText("00" + record.UserId());
}

void SettingPanel::OnValueChangedOfNotification() {
    const rt::Toggle* toggle = Changed(uiToggleNotification);
    // Nothing comes back before the dialog has been filled, so an early event neither clicks nor
    // overwrites the stored setting.
    if (!toggle) return;
    PlayClick();
    Store(toggle->IsOn(), &RecordManager::SetOpenNotification);
}

void SettingPanel::OnFeedbackBtn() {
    // Comes before the bridge is looked up, so the button is heard even where there is no bridge
    // and no mail is sent.
    PlayClick();
    CallAndroid* bridge = CallAndroid::Instance();
    if (!bridge) return;
    const rt::IPlatform& platform = GetEngine().Platform();
    // The bridge percent-encodes every part, so a model or product name with "&", "?" or "#"
    // stays inside the subject.
    bridge->SendEmail(
        settings::kFeedbackMail,
        FeedbackSubject(platform.ProductName(), platform.DeviceModel(), platform.Version()), "");
}

void SettingPanel::OnClosePanel() {
    // The effect plays on the sound manager's own object, so it does not depend on the dialog
    // staying open.
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
    UIManager::Instance().PopPanel();
}

}  // namespace bingo
