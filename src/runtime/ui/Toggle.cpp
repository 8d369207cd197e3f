/*
 * Routes clicks, submits and direct changes through Set, which stores the value, lets an active
 * group adjust it, updates the check graphic and then tells the listeners. The toggle is
 * registered with its group only while active and enabled, but keeps its group reference while
 * disabled so that enabling it rejoins.
 */
#include "runtime/ui/Toggle.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/ToggleGroup.h"

namespace rt {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    const bool was = isOn_;
    // Stored before the group is asked: AnyTogglesOn must see the new value, or the other toggles
    // could refuse to go off.
    isOn_ = on;
    ToggleGroup* group = group_.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // A group that must keep one toggle on refuses to let the last one go.
        if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            // On a refused switch-off this restores the old value, so the comparison with was
            // below sends no event.
            isOn_ = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowCheck();
    if (notify && isOn_ != was) onValueChanged.Invoke(isOn_);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowCheck();
}

void Toggle::ShowCheck() {
    if (Graphic* check = graphic_.Get()) {
        Color c = check->RendererColor();
        c.a = isOn_ ? 1.0f : 0.0f;
        check->SetRendererColor(c);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
    group_ = group;
    // An inactive toggle only stores the group; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::InternalToggle() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData& /*eventData*/) {
    InternalToggle();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.Get()) group->RegisterToggle(*this);
    ShowCheck();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
}

}  // namespace rt
