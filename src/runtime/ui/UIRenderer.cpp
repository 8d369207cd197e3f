/*
 * Draws one frame by replaying a flat list of elements. Draw updates the canvases first, then
 * builds the list from the scene, then walks it in order. Clip pushes and pops go straight to the
 * renderer, while graphics and overlays go through one draw context that is kept between frames.
 */
#include "runtime/ui/UIRenderer.h"

#include <algorithm>

#include "runtime/core/Renderer.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/CanvasUpdate.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/IUIOverlay.h"
#include "runtime/ui/UIDrawContext.h"

namespace rt {
namespace {

// Below this the eye sees nothing; drawing it would only cost time.
constexpr float kInvisibleAlpha = 0.002f;

// Output pixels per canvas unit on the tighter axis: a 1000 x 500 canvas on a 2000 x 1500 output
// gives min(2, 3) = 2. A size that is not positive gives 1, which also avoids a division by zero.
float PixelScaleOf(const IRenderer& renderer) {
    const Vec2 canvas = renderer.CanvasSize(), output = renderer.OutputSize();
    if (canvas.x <= 0 || canvas.y <= 0 || output.x <= 0 || output.y <= 0) return 1;
    return std::min(output.x / canvas.x, output.y / canvas.y);
}

}  // namespace

// Defined here because destroying the unique_ptr needs the complete UIDrawContext, which the
// header only declares.
UIRenderer::UIRenderer() = default;
UIRenderer::~UIRenderer() = default;

void UIRenderer::Draw(Scene& scene, IRenderer& renderer) {
    UpdateCanvases(scene, &renderer, elements_.Roles());
    elements_.Build(scene);
    if (!context_) {
        context_ = std::make_unique<UIDrawContext>(renderer);
    } else {
        context_->SetRenderer(renderer);
    }
    UIDrawContext& context = *context_;
    context.ResetStats();
    context.SetPixelScale(PixelScaleOf(renderer));
    for (const UIElement& e : elements_.Elements()) {
        switch (e.kind) {
            case UIElement::Kind::PushClip:
                renderer.PushClip(e.clip);
                break;
            case UIElement::Kind::PopClip:
                renderer.PopClip();
                break;
            case UIElement::Kind::Graphic:
                // The graphic's own alpha multiplies the inherited one, so 0.04 * 0.04 = 0.0016 is
                // skipped. Clip entries have no such test, which keeps pushes and pops paired.
                if (e.culled || e.alpha * e.graphic->DrawColor().a < kInvisibleAlpha) break;
                context.Begin(e.world, e.alpha);
                e.graphic->Draw(context, e.rect);
                break;
            case UIElement::Kind::Overlay:
                if (e.alpha < kInvisibleAlpha) break;
                context.Begin(e.world, e.alpha);
                e.overlay->DrawOverlay(context);
                break;
        }
    }
    lastDrawCalls_ = context.DrawCalls();
}

}  // namespace rt
