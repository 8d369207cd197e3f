// The placement of a rectangle in its parent's rectangle, computed from the parent's rectangle
// handed down (as a tree walk has it) instead of climbing to the root for every object.
#pragma once

#include "runtime/core/Math.h"

namespace rt {

class RectTransform;

struct Placement {
    Rect rect;     // local rectangle (origin at the pivot)
    Affine local;  // local space to the parent's space
};

Placement PlaceInParent(const RectTransform& transform, const Rect& parentRect);

}  // namespace rt
