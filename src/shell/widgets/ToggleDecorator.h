// The shared part of the toggle decorations: they show a toggle's state on other objects. Each
// shows it on its first frame, at once on every change the toggle tells, and on the next frame
// after a change made without telling (a dialog filled from the stored settings).
#pragma once

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"
#include "runtime/ui/UIEvent.h"

namespace rt {
class Toggle;
}

namespace bingo {

class ToggleDecorator : public rt::Behaviour {
  public:
    // The toggle shown; when not set, the one on the decoration's own object.
    rt::Ref<rt::Toggle> toggle;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Shows the state on the decoration's objects.
    virtual void Show(bool on) = 0;

  private:
    void Refresh();

    rt::Ref<rt::Toggle> listened_;
    rt::ListenerId listener_ = 0;
    bool shown_ = false;
    bool hasShown_ = false;
};

}  // namespace bingo
