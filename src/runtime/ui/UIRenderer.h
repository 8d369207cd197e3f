// Draws the scene in painter's order: root canvases in scene order, parents before children,
// siblings in order. Alpha groups multiply down, masks clip their subtree, fully transparent
// graphics and graphics outside their mask are skipped.
#pragma once

#include <cstddef>
#include <memory>

#include "runtime/ui/UIElementList.h"

namespace rt {

class IRenderer;
class Scene;
class UIDrawContext;

class UIRenderer {
  public:
    UIRenderer();
    ~UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    void Draw(Scene& scene, IRenderer& renderer);
    // Geometry submitted by the last draw.
    size_t LastDrawCalls() const { return lastDrawCalls_; }

  private:
    UIElementList elements_;
    std::unique_ptr<UIDrawContext> context_;
    size_t lastDrawCalls_ = 0;
};

}  // namespace rt
