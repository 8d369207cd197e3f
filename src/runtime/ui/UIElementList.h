// The drawn part of the scene flattened in painter's order: every graphic of an active object
// under a root canvas with its placement on the canvas, the alpha handed down by its groups,
// the clip rectangle of its masks and whether the pointer can hit it. Drawing walks it
// forwards, raycasts backwards. Nested canvas layers (see Canvas.h) follow the rest of their
// root canvas.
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
        bool raycasts = true;  // false in a canvas layer without a raycaster
    };
    // The elements of one nested canvas layer, drawn after the rest of its root canvas.
    struct Layer {
        int sortingOrder = 0;
        std::vector<UIElement> elements;
    };
    void Visit(GameObject& object, const Inherited& from);
    // Where the object being visited adds its elements: its layer's list, or the main one.
    std::vector<UIElement>& Out() { return layer_ < 0 ? elements_ : layers_[layer_].elements; }

    std::vector<UIElement> elements_;
    std::vector<Layer> layers_;
    int layer_ = -1;
    ComponentRoles roles_;
};

// The rectangle of a world-placed local rectangle, as an axis-aligned canvas rectangle.
Rect CanvasBounds(const Affine& world, const Rect& rect);
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace rt
