#include "runtime/ui/UIRenderer.h"

#include "runtime/core/Renderer.h"
#include "runtime/core/Scene.h"

namespace rt {

void UIRenderer::Draw(Scene& /*scene*/, IRenderer& /*renderer*/) {}

}  // namespace rt
