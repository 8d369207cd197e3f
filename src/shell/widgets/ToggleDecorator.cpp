/*
 * Refresh is the single gate to Show: the toggle's event and the per-frame poll both call it, and
 * it passes on only a changed state.
 */
#include "shell/widgets/ToggleDecorator.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/Toggle.h"

namespace bingo {

void ToggleDecorator::Start() {
    if (!toggle) toggle = rt::Ref<rt::Toggle>(GetGameObject().GetComponent<rt::Toggle>());
    if (rt::Toggle* watched = toggle.Get()) {
        // Kept apart so that OnDestroy unsubscribes from this toggle even if the public field is
        // set to another later.
        listened_ = toggle;
        listener_ =
            watched->onValueChanged.AddListener([self = rt::Ref<ToggleDecorator>(this)](bool) {
                if (ToggleDecorator* live = self.Get()) live->Refresh();
            });
    }
    Refresh();
}

void ToggleDecorator::Update() {
    Refresh();
}

void ToggleDecorator::OnDestroy() {
    if (rt::Toggle* watched = listened_.Get()) watched->onValueChanged.RemoveListener(listener_);
}

void ToggleDecorator::Refresh() {
    const rt::Toggle* watched = toggle.Get();
    if (!watched) return;
    const bool on = watched->IsOn();
    // hasShown_ lets the first state through even when it is off, which equals the initial shown_.
    if (hasShown_ && on == shown_) return;
    hasShown_ = true;
    shown_ = on;
    Show(on);
}

}  // namespace bingo
