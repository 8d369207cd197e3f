// The start scene: the application root, the canvas with its three layers and the shared
// dialog mask, the fade overlay, the log console and the managers that live in the scene.
#pragma once

namespace rt {
class Engine;
}

namespace bingo {

void BuildStartScene(rt::Engine& engine);

}  // namespace bingo
