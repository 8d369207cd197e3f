// Advances the playing clips of the engine once per frame, after the tweens. Players enter the
// list when they start a clip and leave it when they stop or their component goes away; a clip
// started during a frame (even by another clip's event) plays from the next frame's step.
#pragma once

#include <cstddef>
#include <vector>

#include "runtime/core/ClipPlayer.h"

namespace rt {

class Scene;

class ClipSystem {
  public:
    // Advances every playing clip of the scene by the frame step.
    void Update(Scene& scene, float deltaTime);
    // Clips playing now.
    size_t PlayingCount() const;

  private:
    friend class ClipPlayer;
    void Register(ClipPlayer& player);

    std::vector<Ref<ClipPlayer>> players_;
};

}  // namespace rt
