// Rebuilding the layouts of a subtree: size fitters and layout groups, parents before
// children, the horizontal pass over the whole subtree before the vertical one.
#pragma once

namespace rt {

class RectTransform;

namespace LayoutRebuilder {

// Lays out the subtree of `root` now (the UI does this itself before drawing and raycasts;
// call it when code needs final sizes in the same frame, e.g. after filling a list).
void ForceRebuildLayoutImmediate(RectTransform& root);

}  // namespace LayoutRebuilder
}  // namespace rt
