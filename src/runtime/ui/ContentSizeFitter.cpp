/*
 * Resizes the object's own rectangle on one axis to the size LayoutUtility reports for it.
 */
#include "runtime/ui/ContentSizeFitter.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/LayoutUtility.h"

namespace rt {

void ContentSizeFitter::SetLayout(int axis) {
    const FitMode mode = fit_[axis];
    if (mode == FitMode::Unconstrained) return;
    GameObject& object = GetGameObject();
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(object, axis)
                                                : LayoutUtility::GetPreferredSize(object, axis);
    // Starts from the present size so that the other axis keeps its value when the whole vector is
    // written back.
    Vec2 current = Transform().Size();
    (axis == 0 ? current.x : current.y) = size;
    Transform().SetSize(current);
}

}  // namespace rt
