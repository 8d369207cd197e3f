/*
 * Keeps the registered toggles exclusive by calling back into Toggle::Set, which in turn asks this
 * group whether the last one may go off. Registration order matters, because EnsureValidState
 * favours the earliest toggle. The check runs on Start and on each enable.
 */
#include "runtime/ui/ToggleGroup.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/ui/Toggle.h"

namespace rt {

// Returns a copy, so listeners that register or unregister toggles during a loop do not alter the
// vector being iterated.
std::vector<Toggle*> ToggleGroup::LiveToggles() const {
    std::vector<Toggle*> live;
    for (const Ref<Toggle>& ref : toggles_) {
        if (Toggle* t = ref.Get()) live.push_back(t);
    }
    return live;
}

bool ToggleGroup::AnyTogglesOn() const {
    const auto live = LiveToggles();
    return std::any_of(live.begin(), live.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : LiveToggles()) {
        if (t->IsOn()) on.push_back(t);
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff_;
    // Raised for the duration of the loop, since Toggle::Set would otherwise turn the last toggle
    // back on.
    allowSwitchOff_ = true;
    for (Toggle* t : LiveToggles()) t->Set(false, notify);
    allowSwitchOff_ = allowed;
}

// The given toggle must already be on; otherwise the last of the others could refuse to go off.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* t : LiveToggles()) {
        if (t != &toggle) t->Set(false, notify);
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& ref) { return !ref; });
    const Ref<Toggle> ref(&toggle);
    if (std::find(toggles_.begin(), toggles_.end(), ref) == toggles_.end()) {
        toggles_.push_back(ref);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    const Ref<Toggle> ref(&toggle);
    std::erase_if(toggles_, [&ref](const Ref<Toggle>& r) { return !r || r == ref; });
}

void ToggleGroup::EnsureValidState() {
    const auto live = LiveToggles();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !live.empty()) {
        live.front()->SetIsOn(true);
        NotifyToggleOn(*live.front());
    }
    // Keeps the first toggle that is on: with A off and B and C on, C goes off. B being on lets C
    // go.
    const auto on = ActiveToggles();
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::OnEnable() {
    EnsureValidState();
}

}  // namespace rt
