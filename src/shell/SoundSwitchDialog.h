// The base of the dialogs that carry the music and sound-effect switches (the settings and the
// round's options). Filling shows the stored settings without telling the switches' listeners,
// so opening a dialog stores nothing; a switch changed afterwards is stored at once (on disk by
// the next frame) and heard at once.
#pragma once

#include "runtime/core/Handle.h"
#include "shell/DialogPanel.h"

namespace rt {
class Toggle;
}

namespace bingo {

class RecordManager;

class SoundSwitchDialog : public DialogPanel {
  public:
    // Set in the template.
    rt::Ref<rt::Toggle> uiToggleMusic;
    rt::Ref<rt::Toggle> uiToggleSound;

    // Stores the music switch and starts or stops the background music.
    void OnValueChangedOfMusic();
    // Stores the effects switch and sets the effect volume.
    void OnValueChangedOfSound();

  protected:
    // Shows a stored value on a switch without telling its listeners.
    static void Show(const rt::Ref<rt::Toggle>& toggle, bool on);
    // Shows the two stored switches; from now on the dialog's switches store their changes.
    void FillSoundSwitches();
    // The switch, when the dialog has been filled and the switch exists.
    const rt::Toggle* Changed(const rt::Ref<rt::Toggle>& toggle) const;
    // Stores a switch's value through the record's setter, on disk by the next frame.
    static void Store(bool on, void (RecordManager::*setter)(bool));

  private:
    bool filled_ = false;
};

}  // namespace bingo
