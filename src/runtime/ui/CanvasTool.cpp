/*
 * Chooses once, when the component starts, which axis the CanvasScaler on the same object matches,
 * judging by the shape of the renderer's output.
 */
#include "runtime/ui/CanvasTool.h"

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/CanvasScaler.h"

namespace rt {

float CanvasTool::MatchFor(Vec2 screenSize) {
    // Guards the division below; a screen without height falls back to matching the width.
    if (screenSize.y <= 0) return 0;
    return screenSize.x / screenSize.y >= kReferenceAspect ? 1.0f : 0.0f;
}

void CanvasTool::Start() {
    auto* scaler = GetGameObject().GetComponent<CanvasScaler>();
    if (!scaler) {
        Log::Warning("CanvasTool without a CanvasScaler on " + GetGameObject().Path());
        return;
    }
    // Stands in when there is no engine or renderer; its own shape reaches kReferenceAspect, so
    // the match becomes 1.
    Vec2 screen = CanvasScaler::kReferenceResolution;
    if (Engine* engine = GetGameObject().GetScene().GetEngine()) {
        if (IRenderer* renderer = engine->GetBackend().Renderer()) screen = renderer->OutputSize();
    }
    scaler->SetMatchWidthOrHeight(MatchFor(screen));
}

}  // namespace rt
