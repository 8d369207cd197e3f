// Draws the scene in painter's order: parents before children, siblings in order.
#pragma once

namespace rt {

class IRenderer;
class Scene;

class UIRenderer {
  public:
    void Draw(Scene& scene, IRenderer& renderer);
};

}  // namespace rt
