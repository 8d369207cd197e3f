// The start scene: the application root, the canvas with its three layers and the shared
// dialog mask, the fade overlay, the log console and the managers that live in the scene.
#pragma once

namespace rt {
class Engine;
}

namespace bingo {

// The drawing order of the fixed layer among the canvas layers: above the tutorial's
// highlight (1) and its pointer (2).
inline constexpr int kFixLayerSortingOrder = 10;

void BuildStartScene(rt::Engine& engine);

}  // namespace bingo
