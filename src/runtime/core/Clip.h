// Named animation clips with events, and a legacy clip that plays forwards or backwards.
#pragma once

namespace rt {

class Scene;

class ClipSystem {
  public:
    // Advances every playing clip of the scene by the frame step.
    void Update(Scene& scene, float deltaTime);
};

}  // namespace rt
