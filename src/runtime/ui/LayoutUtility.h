// The sizes an object offers to layouts, gathered from its layout components: per kind, the
// highest priority with an opinion wins, and among equals the largest value.
#pragma once

namespace rt {

class GameObject;

namespace LayoutUtility {

float GetMinSize(GameObject& object, int axis);
// Never below the minimum size.
float GetPreferredSize(GameObject& object, int axis);
float GetFlexibleSize(GameObject& object, int axis);
// Whether a layout group above skips this object (inactive or ignoring layout).
bool IgnoresLayout(GameObject& object);

}  // namespace LayoutUtility
}  // namespace rt
