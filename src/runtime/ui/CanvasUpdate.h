// Brings every root canvas up to date before drawing or hit-testing: the UI scaler sets the
// canvas size (and tells the renderer), the canvas root spans it, and layouts are rebuilt.
#pragma once

namespace rt {

class ComponentRoles;
class IRenderer;
class Scene;

// `renderer` may be null (no output): the canvas then keeps the reference size.
void UpdateCanvases(Scene& scene, IRenderer* renderer, ComponentRoles& roles);

}  // namespace rt
