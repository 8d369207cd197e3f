// The drawn part of the scene flattened in painter's order: every graphic of an active object
// under a root canvas with its placement on the canvas, the alpha handed down by its groups,
// the clip rectangle of its masks and whether the pointer can hit it. Drawing walks it
// forwards, raycasts backwards.
#pragma once

#include <vector>

#include "runtime/core/Math.h"
#include "runtime/ui/ComponentRoles.h"

namespace rt {

class GameObject;
class Graphic;
class IUIOverlay;
class Scene;

struct UIElement {
    enum class Kind { Graphic, PushClip, PopClip, Overlay };
    Kind kind = Kind::Graphic;
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;     // Kind::Graphic
    IUIOverlay* overlay = nullptr;  // Kind::Overlay
    Affine world;                   // local space to canvas
    Rect rect;                      // local rectangle
    float alpha = 1;                // product of the alpha groups above
    Rect clip;                      // canvas clip rectangle (Kind::PushClip: the new one)
    bool clipped = false;           // a mask above clips this element
    bool raycastable = false;       // the pointer can hit it
    bool culled = false;            // entirely outside its clip rectangle
};

class UIElementList {
  public:
    // Rebuilds the list from the scene's root canvases (layouts must be up to date).
    void Build(Scene& scene);
    const std::vector<UIElement>& Elements() const { return elements_; }
    // The role lookup the walks share (also used by the canvas update's layout pass).
    ComponentRoles& Roles() { return roles_; }

  private:
    struct Inherited {
        Affine world;
        Rect parentRect;
        float alpha = 1;
        bool blocks = true;
        Rect clip;
        bool clipped = false;
    };
    void Visit(GameObject& object, const Inherited& from);

    std::vector<UIElement> elements_;
    ComponentRoles roles_;
};

// The rectangle of a world-placed local rectangle, as an axis-aligned canvas rectangle.
Rect CanvasBounds(const Affine& world, const Rect& rect);
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace rt
