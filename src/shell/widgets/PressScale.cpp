/*
 * Tweens the object's scale between rest and pressed size, with pressed_ tying a release to a
 * press that was accepted.
 */
#include "shell/widgets/PressScale.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/Selectable.h"

namespace bingo {

void PressScale::OnPointerDown(rt::PointerEventData&) {
    const auto* button = GetGameObject().GetComponent<rt::Selectable>();
    if (button && !button->IsInteractable()) return;
    pressed_ = true;
    // Killing the running tween first keeps a quick press and release from driving the scale in
    // two directions at once.
    scaling_.Kill();
    scaling_ = rt::DOScale(Transform(), kPressedScale, kDownSeconds).SetEase(rt::Ease::OutQuad);
}

void PressScale::OnPointerUp(rt::PointerEventData&) {
    if (!pressed_) return;
    pressed_ = false;
    scaling_.Kill();
    scaling_ = rt::DOScale(Transform(), 1.0f, kUpSeconds).SetEase(rt::Ease::OutBack);
}

void PressScale::OnDisable() {
    // A screen hidden mid-press shows its button at rest when it comes back.
    pressed_ = false;
    scaling_.Kill();
    Transform().SetLocalScale({1, 1, 1});
}

}  // namespace bingo
