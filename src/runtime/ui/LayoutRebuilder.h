// Rebuilding the layouts of a subtree: size fitters and layout groups, parents before
// children, the horizontal pass over the whole subtree before the vertical one.
#pragma once

namespace rt {

class ComponentRoles;
class RectTransform;

namespace LayoutRebuilder {

// Lays out the subtree of `root` now (the UI does this itself before drawing and raycasts;
// call it when code needs final sizes in the same frame, e.g. after filling a list).
void ForceRebuildLayoutImmediate(RectTransform& root);
// The same, with the role lookup of the caller (the per-frame canvas update).
void Rebuild(RectTransform& root, ComponentRoles& roles);

}  // namespace LayoutRebuilder
}  // namespace rt
