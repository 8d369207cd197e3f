// A group of toggles of which at most one is on; unless switching off is allowed, exactly one.
#pragma once

#include <vector>

#include "runtime/core/Behaviour.h"

namespace rt {

class Toggle;

class ToggleGroup : public Behaviour {
  public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    bool AnyTogglesOn() const;
    // The toggles of the group that are on.
    std::vector<Toggle*> ActiveToggles() const;
    // Switches every toggle off (even when switching off is not allowed), telling listeners.
    void SetAllTogglesOff(bool notify = true);

    // Called by a toggle that was switched on: the others go off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // With switching off not allowed: switches the first toggle on when none is.
    void EnsureValidState();

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    std::vector<Toggle*> LiveToggles() const;

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace rt
