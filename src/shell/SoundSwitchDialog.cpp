/*
 * Connects the music and effects switches with the record and the sound manager. FillSoundSwitches
 * must run once the toggles are set: it shows the stored values and raises filled_, and until then
 * both change handlers return early. After that a handler reads the new state from the toggle,
 * stores it and passes it to the sound manager.
 */
#include "shell/SoundSwitchDialog.h"

#include "record/RecordManager.h"
#include "runtime/ui/Toggle.h"
#include "shell/SoundManager.h"

namespace bingo {
namespace {

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
}

}  // namespace

void SoundSwitchDialog::Show(const rt::Ref<rt::Toggle>& toggle, bool on) {
    if (rt::Toggle* live = toggle.Get()) live->SetIsOnWithoutNotify(on);
}

void SoundSwitchDialog::FillSoundSwitches() {
    const RecordManager& record = RecordManager::Instance();
    Show(uiToggleMusic, record.OpenMusic());
    Show(uiToggleSound, record.OpenSound());
    // Raised after both switches show their values, so that filling itself can never count as a
    // change.
    filled_ = true;
}

const rt::Toggle* SoundSwitchDialog::Changed(const rt::Ref<rt::Toggle>& toggle) const {
    return filled_ ? toggle.Get() : nullptr;
}

void SoundSwitchDialog::Store(bool on, void (RecordManager::*setter)(bool)) {
    RecordManager& record = RecordManager::Instance();
    (record.*setter)(on);
    // A choice is on disk by the next frame, even if the game is killed with the dialog open.
    record.RequestWriteConfig();
}

void SoundSwitchDialog::OnValueChangedOfMusic() {
    const rt::Toggle* toggle = Changed(uiToggleMusic);
    if (!toggle) return;
    PlayClick();
    Store(toggle->IsOn(), &RecordManager::SetOpenMusic);
    if (SoundManager* sound = SoundManager::Instance()) sound->SetBgOpenOrClose(toggle->IsOn());
}

void SoundSwitchDialog::OnValueChangedOfSound() {
    const rt::Toggle* toggle = Changed(uiToggleSound);
    if (!toggle) return;
    Store(toggle->IsOn(), &RecordManager::SetOpenSound);
    // Done before the click, which is then played at the volume just chosen.
    if (SoundManager* sound = SoundManager::Instance()) sound->SetEffectOpenOrClose(toggle->IsOn());
    // Heard only when the effects have just come on.
    PlayClick();
}

}  // namespace bingo
