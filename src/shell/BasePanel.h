// The base of every panel component. The panel stack drives the lifecycle:
//   creation (template built, Awake registers listeners) -> Init -> deactivated (loaded)
//   push: activated, placed in its layer -> OnEnter -> mask placed (dialogs)
//   covered: OnPause; uncovered: OnResume
//   pop: OnExitAnimDidStart -> (exit animation) -> OnExitAnimDidFinish -> OnExit (destroyed)
// A panel with an exit animation starts it in OnExitAnimDidStart and calls
// OnExitAnimDidFinish when it ends; animations linked to the panel's object die with it, so an
// exit cut short by a clean never pops a second time.
#pragma once

#include <string>

#include "common/KeyValuesUpdate.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"
#include "shell/UIPanelType.h"
#include "shell/UIParameter.h"

namespace rt {
class CanvasGroup;
}

namespace bingo {

class BasePanel : public rt::Behaviour {
  public:
    // Stores the kind and copies its table entry.
    void Init(UIPanelType panelType);
    UIPanelType PanelType() const { return _panelType; }
    const UIParameter& Parameter() const { return _parameter; }
    // True while another panel covers this one (kept by the base OnPause and OnResume).
    bool BeenPause() const { return beenPause_; }

    // Entry, after the object is activated and placed in its layer; base does nothing.
    virtual void OnEnter();
    // Another panel was pushed above; base sets BeenPause.
    virtual void OnPause();
    // This panel is the top again; base clears BeenPause.
    virtual void OnResume();
    // Leaving the stack; base deactivates the object and destroys it.
    virtual void OnExit();
    // A pop started; base finishes at once.
    virtual void OnExitAnimDidStart();
    // The exit animation ended; base completes the pop (UIManager::FinishExit).
    virtual void OnExitAnimDidFinish();

    // The group that takes the panel's input; found (or made) on the panel's object at first use.
    rt::CanvasGroup* InputGroup();

    // Sends a message through the message centre.
    void SendMessage(const std::string& strMsgType, const std::string& strSmallClassType,
                     MessageValue objMsgContent);

  protected:
    UIPanelType _panelType = UIPanelType::None;
    UIParameter _parameter;

  private:
    bool beenPause_ = false;
    rt::Ref<rt::CanvasGroup> canvasGroup_;
};

}  // namespace bingo
