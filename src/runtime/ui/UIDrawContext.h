// What a graphic needs while it is drawn: the renderer, its placement on the canvas, the
// opacity handed down by alpha groups, and a reusable vertex buffer.
#pragma once

#include <memory>
#include <vector>

#include "runtime/core/Math.h"
#include "runtime/core/Renderer.h"
#include "runtime/ui/UIMesh.h"

namespace rt {

class UIDrawContext {
  public:
    explicit UIDrawContext(IRenderer& renderer) : renderer_(&renderer) {}

    IRenderer& Renderer() const { return *renderer_; }
    void SetRenderer(IRenderer& renderer) { renderer_ = &renderer; }
    // Placement of the graphic being drawn: local space to canvas.
    const Affine& World() const { return world_; }
    // Product of the alpha of every alpha group above the graphic.
    float GroupAlpha() const { return groupAlpha_; }
    // Output pixels per canvas unit (text is rendered at this density to stay sharp).
    float PixelScale() const { return pixelScale_; }

    void Begin(const Affine& world, float groupAlpha) {
        world_ = world;
        groupAlpha_ = groupAlpha;
    }
    void SetPixelScale(float scale) { pixelScale_ = scale; }

    // Draws a local-space mesh with every vertex colour multiplied by `tint`.
    void DrawMesh(const Texture* texture, const UIMesh& mesh, Color tint);
    size_t DrawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

  private:
    IRenderer* renderer_;
    Affine world_;
    float groupAlpha_ = 1;
    float pixelScale_ = 1;
    std::vector<Vertex> scratch_;
    size_t drawCalls_ = 0;
};

}  // namespace rt
