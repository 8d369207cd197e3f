// The options dialog of a running round, opened from its gear while the round waits beneath it.
// Three views on one card: the main view (music, sound effects, the ball-call speed, and the ways
// to the rules and out of the round), the rules pages, and the question before leaving. A speed
// chosen here is stored at once and calls the round's next balls at it. Leaving empties the panel
// stack and opens the lobby: the round is not summed up and pays nothing more, its bingos
// included. Opening the dialog only shows the stored settings and changes none of them.
#pragma once

#include <array>
#include <cstddef>

#include "runtime/core/Handle.h"
#include "shell/SoundSwitchDialog.h"

namespace bingo {

class CallSpeedChoice;
class SetCenterPos;

class OptionPanel : public SoundSwitchDialog {
  public:
    static constexpr size_t kRulesPages = 4;

    // Set in the template: the three views, the speeds (uiToggleSpeed_0 ... _3 are the
    // choice's), the rules pages and their dots.
    rt::ObjectHandle uiTransContent;
    rt::ObjectHandle uiTransRules;
    rt::ObjectHandle uiTransConfirm;
    rt::Ref<CallSpeedChoice> uiCallSpeed;
    rt::Ref<SetCenterPos> uiRulesPages;
    std::array<rt::ObjectHandle, kRulesPages> uiRulesDotsOn;

    void OnClosePanel();
    // Speed toggle i (4, 3, 2 or 1 s), switched on by the player: its interval is stored.
    void OnValueChangedOfCallSpeed_0();
    void OnValueChangedOfCallSpeed_1();
    void OnValueChangedOfCallSpeed_2();
    void OnValueChangedOfCallSpeed_3();
    void OnRulesBtn();
    void OnToConfirm();
    void OnToContent();
    void OnToLobbyBtn();

  protected:
    // First frame: the switches show the stored settings, then the main view.
    void Start() override;
    // The dots follow the rules page in view.
    void Update() override;

  private:
    enum class View { Content, Rules, Confirm };
    // Shows one view; the main view shows the stored speed again.
    void ShowView(View view);
    void OnValueChangedOfCallSpeed(size_t index);
};

}  // namespace bingo
