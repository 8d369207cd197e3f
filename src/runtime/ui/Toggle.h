// An on/off switch. Its check graphic shows while on; in a toggle group, switching one on
// switches the others off.
#pragma once

#include "runtime/ui/EventHandlers.h"
#include "runtime/ui/Selectable.h"
#include "runtime/ui/ToggleGroup.h"
#include "runtime/ui/UIEvent.h"

namespace rt {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    // Listeners of a value change, given the new value.
    UIEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Sets the value and tells the listeners when it changed (the group may keep it on).
    void SetIsOn(bool on);
    // Sets the value without telling the listeners.
    void SetIsOnWithoutNotify(bool on);

    // The graphic shown while on (the check mark).
    Graphic* CheckGraphic() const { return graphic_.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    ToggleGroup* Group() const { return group_.Get(); }
    // Joins a group (nullptr: leaves it).
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheck();
    void InternalToggle();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

}  // namespace rt
