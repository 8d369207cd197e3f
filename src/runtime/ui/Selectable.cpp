/*
 * Turns pointer state and interactability into a tint on a target graphic. Pointer events record a
 * press or hover and call ApplyTransition, which picks the colour for the current state and starts
 * a fade towards it. Update runs the same check each frame, so a change made by a flag or a group
 * above is noticed without an event, and then moves the fade on. Enabling the widget or swapping
 * the graphic skips the fade.
 */
#include "runtime/ui/Selectable.h"

#include <algorithm>
#include <typeinfo>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/CanvasGroup.h"

namespace rt {
namespace {

// Alpha is scaled too: a multiplier of 2 lifts a 0.78 grey to 1 and an alpha of 0.5 to 1.
Color Scaled(Color c, float k) {
    return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f),
            std::min(c.a * k, 1.0f)};
}

Color LerpColor(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // The walk begins at this object, so a group beside the widget counts too. A group that
    // ignores its parents ends the walk after its own object's components are checked, so a second
    // group there can still refuse.
    for (const GameObject* o = &GetGameObject(); o; o = o->Parent()) {
        bool stop = false;
        for (const auto& c : o->Components()) {
            // Asked every frame by every selectable: an exact type test is enough for a final
            // class and much cheaper than a cast.
            const Behaviour& component = *c;
            if (typeid(component) != typeid(CanvasGroup)) continue;
            const auto* group = static_cast<const CanvasGroup*>(c.get());
            if (!group->Enabled()) continue;
            if (!group->Interactable()) return false;
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) break;
    }
    return true;
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic would otherwise keep its last tint, since nothing here updates it once it is
    // replaced.
    if (Graphic* old = targetGraphic_.Get(); old && old != graphic) {
        old->SetRendererColor(Color::White());
    }
    targetGraphic_ = graphic;
    ApplyTransition(true);
}

// The order decides: a widget that is not interactable shows as disabled even while held, and a
// press outranks hovering.
Selectable::SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::TargetColor() const {
    switch (CurrentState()) {
        case SelectionState::Highlighted:
            return Scaled(colors_.highlightedColor, colors_.colorMultiplier);
        case SelectionState::Pressed:
            return Scaled(colors_.pressedColor, colors_.colorMultiplier);
        case SelectionState::Disabled:
            return Scaled(colors_.disabledColor, colors_.colorMultiplier);
        case SelectionState::Normal:
            break;
    }
    return Scaled(colors_.normalColor, colors_.colorMultiplier);
}

void Selectable::ApplyTransition(bool instant) {
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic || transition_ != Transition::ColorTint) return;
    const Color target = TargetColor();
    if (instant || colors_.fadeDuration <= 0) {
        fading_ = false;
        fadeTo_ = target;
        graphic->SetRendererColor(target);
        return;
    }
    // Update calls this each frame, so a fade already heading for the target must not restart. A
    // finished one begins again if something else has changed the renderer colour.
    if (target == fadeTo_ && (fading_ || graphic->RendererColor() == target)) return;
    // Starting from the colour on show avoids a jump when a fade is interrupted.
    fadeFrom_ = graphic->RendererColor();
    fadeTo_ = target;
    fadeElapsed_ = 0;
    fading_ = true;
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetGameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyTransition(true);
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    fading_ = false;
    if (Graphic* graphic = targetGraphic_.Get(); graphic && transition_ == Transition::ColorTint) {
        // Set directly, because TargetColor would give the disabled colour for a widget that is
        // not interactable.
        graphic->SetRendererColor(Scaled(colors_.normalColor, colors_.colorMultiplier));
    }
}

void Selectable::Update() {
    ApplyTransition(false);
    if (!fading_) return;
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic) {
        fading_ = false;
        return;
    }
    fadeElapsed_ += GetEngine().GetClock().DeltaTime();
    const float t = std::clamp(fadeElapsed_ / colors_.fadeDuration, 0.0f, 1.0f);
    graphic->SetRendererColor(LerpColor(fadeFrom_, fadeTo_, t));
    if (t >= 1) fading_ = false;
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    pointerDown_ = true;
    ApplyTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    pointerDown_ = false;
    ApplyTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    pointerInside_ = true;
    ApplyTransition(false);
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    pointerInside_ = false;
    ApplyTransition(false);
}

void Selectable::OnSelect(BaseEventData& /*eventData*/) {}

void Selectable::OnDeselect(BaseEventData& /*eventData*/) {}

}  // namespace rt
