/*
 * Goes through the scene's root objects and, for each active one with an enabled Canvas, settles
 * the canvas size, fits the root's rectangle to it and rebuilds the layouts below. The size has to
 * be written before the rebuild, which works from the root's transform.
 */
#include "runtime/ui/CanvasUpdate.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Renderer.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/LayoutRebuilder.h"

namespace rt {

void UpdateCanvases(Scene& scene, IRenderer* renderer, ComponentRoles& roles) {
    Vec2 output = CanvasScaler::kReferenceResolution;
    if (renderer && renderer->OutputSize().x > 0 && renderer->OutputSize().y > 0) {
        output = renderer->OutputSize();
    }
    for (size_t i = 0; i < scene.RootCount(); ++i) {
        GameObject& root = scene.Root(i);
        if (!root.ActiveInHierarchy() || root.IsDestroyRequested()) continue;
        const auto* canvas = root.GetComponent<Canvas>();
        if (!canvas || !canvas->Enabled()) continue;
        // Without an enabled scaler the root takes the size the renderer holds now, which the
        // scaler of an earlier root in this loop may have set.
        Vec2 canvasSize = renderer ? renderer->CanvasSize() : CanvasScaler::kReferenceResolution;
        if (const auto* scaler = root.GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
            canvasSize = scaler->CanvasSizeFor(output);
            // The renderer is told only when the size differs from the one it has.
            if (renderer && !(renderer->CanvasSize() == canvasSize)) {
                renderer->SetCanvasSize(canvasSize);
            }
        }
        // A root canvas spans the canvas from its lower-left corner.
        RectTransform& t = root.Transform();
        t.SetAnchors({0, 0}, {0, 0});
        t.SetPivot({0, 0});
        t.SetAnchoredPosition({0, 0});
        t.SetSizeDelta(canvasSize);
        LayoutRebuilder::Rebuild(t, roles);
    }
}

}  // namespace rt
