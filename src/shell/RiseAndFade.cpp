/*
 * Runs one tween sequence on the object itself: 90 units up over a second, with the fade filling
 * the second half if a canvas group exists.
 */
#include "shell/RiseAndFade.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/UITweens.h"

namespace bingo {

void RiseAndFade::Start() {
    rt::GameObject& object = GetGameObject();
    rt::RectTransform& transform = object.Transform();
    rt::Sequence sequence = rt::CreateSequence(object);
    sequence.Append(
        rt::DOLocalMoveY(transform, transform.LocalPosition().y + kRiseDistance, kSeconds));
    if (rt::CanvasGroup* group = object.GetComponent<rt::CanvasGroup>()) {
        sequence.Insert(kFadeStart,
                        rt::DOFade(*group, 0, kSeconds - kFadeStart).SetEase(rt::Ease::Linear));
    }
    // A handle, not a reference, is captured: if the object is gone by completion, Get gives null
    // and nothing is destroyed.
    const rt::ObjectHandle self = object.Handle();
    sequence.OnComplete([self] {
        if (rt::GameObject* done = self.Get()) done->GetScene().Destroy(*done);
    });
}

}  // namespace bingo
