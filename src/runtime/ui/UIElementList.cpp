/*
 * Walks each root canvas depth first, handing placement, alpha, clip and raycast state down by
 * value so that siblings cannot affect each other. An object emits its clip pushes, its graphics,
 * its children, its overlay and then the matching pops. Nested sorted canvases collect into
 * separate lists, which Build appends once the root's walk is done.
 */
#include "runtime/ui/UIElementList.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/IUIOverlay.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/UIPlacement.h"

namespace rt {

// All four corners are needed because the transform may rotate: a 100 by 20 rectangle turned by 90
// degrees gives 20 by 100, and by 45 degrees about 85 by 85, larger than the shape itself.
Rect CanvasBounds(const Affine& world, const Rect& rect) {
    const Vec2 corners[4] = {world.Apply({rect.x, rect.y}),
                             world.Apply({rect.x + rect.width, rect.y}),
                             world.Apply({rect.x, rect.y + rect.height}),
                             world.Apply({rect.x + rect.width, rect.y + rect.height})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Disjoint rectangles give a zero size, never a negative one: x spans 0 to 10 and 20 to 30 yield x
// 20 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void UIElementList::Build(Scene& scene) {
    elements_.clear();
    for (size_t i = 0; i < scene.RootCount(); ++i) {
        GameObject& root = scene.Root(i);
        if (!root.ActiveInHierarchy() || root.IsDestroyRequested()) continue;
        const auto* canvas = root.GetComponent<Canvas>();
        if (!canvas || !canvas->Enabled()) continue;
        // Default inherited state: full alpha, no clip, raycasts allowed.
        Visit(root, Inherited{});
        // The root's nested layers follow it, lowest sorting order first, in tree order.
        std::stable_sort(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) {
            return a.sortingOrder < b.sortingOrder;
        });
        for (Layer& layer : layers_) {
            elements_.insert(elements_.end(), layer.elements.begin(), layer.elements.end());
        }
        // Cleared for each root, so a layer cannot sort in among another root's elements.
        layers_.clear();
    }
}

void UIElementList::Visit(GameObject& object, const Inherited& from) {
    // Build starts from roots active in the hierarchy, so checking the object's own flag on the
    // way down is enough; an inactive object drops its whole subtree.
    if (!object.ActiveSelf()) return;
    const Placement placement = PlaceInParent(object.Transform(), from.parentRect);
    Inherited mine = from;
    mine.world = from.world * placement.local;
    mine.parentRect = placement.rect;

    // One look at the components: alpha groups and masks shape what is handed down; the
    // graphics are drawn in component order after the mask is pushed.
    bool masked = false;
    const Canvas* layerCanvas = nullptr;
    bool raycaster = false;
    IUIOverlay* overlay = nullptr;
    Graphic* graphics[4] = {};
    size_t graphicCount = 0;
    std::vector<Graphic*> moreGraphics;
    for (const auto& c : object.Components()) {
        Behaviour* b = c.get();
        const uint32_t role = roles_.Of(*b);
        // Disabled components have no effect: a disabled group does not fade and a disabled mask
        // does not clip.
        if (role == 0 || !b->IsActiveAndEnabled()) continue;
        if (role & ui_role::kCanvasGroup) {
            const auto* group = static_cast<CanvasGroup*>(b);
            // Under an inherited alpha of 0.5, a group of 0.4 gives 0.2, or 0.4 when it ignores
            // its parents.
            if (group->IgnoreParentGroups()) {
                mine.alpha = group->Alpha();
                mine.blocks = group->BlocksRaycasts();
            } else {
                mine.alpha *= group->Alpha();
                mine.blocks = mine.blocks && group->BlocksRaycasts();
            }
        }
        // A second mask on the same object would have the same bounds, so one push is enough.
        if ((role & ui_role::kRectMask) && !masked) {
            masked = true;
            const Rect bounds = CanvasBounds(mine.world, placement.rect);
            mine.clip = mine.clipped ? Intersect(mine.clip, bounds) : bounds;
            mine.clipped = true;
        }
        // The parent test keeps a root canvas in the main list even when it overrides sorting.
        if ((role & ui_role::kCanvas) && object.Parent()) {
            const auto* canvas = static_cast<const Canvas*>(b);
            if (canvas->OverrideSorting()) layerCanvas = canvas;
        }
        if (role & ui_role::kRaycaster) raycaster = true;
        if (role & ui_role::kOverlay) overlay = dynamic_cast<IUIOverlay*>(b);
        if (role & ui_role::kGraphic) {
            auto* graphic = static_cast<Graphic*>(b);
            // The first four graphics use the fixed array and later ones the vector; adding them
            // in that sequence preserves component order.
            if (graphicCount < std::size(graphics)) {
                graphics[graphicCount++] = graphic;
            } else {
                moreGraphics.push_back(graphic);
            }
        }
    }
    // A nested layer starts a list of its own; the clip of the masks above it goes with it.
    const int outerLayer = layer_;
    if (layerCanvas) {
        // An index, not a pointer: visiting children can add layers and reallocate layers_.
        layer_ = static_cast<int>(layers_.size());
        layers_.push_back(Layer{layerCanvas->SortingOrder(), {}});
        // Replaces the inherited value, so a layer needs its own raycaster. Set after the loop
        // because the raycaster may come after the canvas among the components.
        mine.raycasts = raycaster;
    }
    // The layer is appended after the outer list has popped its masks, so the inherited clip must
    // be pushed again inside the layer's own list.
    const bool layerClipped = layerCanvas && from.clipped;
    const auto pushClip = [&](const Rect& clip) {
        UIElement push;
        push.kind = UIElement::Kind::PushClip;
        push.object = &object;
        push.clip = clip;
        push.clipped = true;
        Out().push_back(push);
    };
    const auto popClip = [&] {
        UIElement pop;
        pop.kind = UIElement::Kind::PopClip;
        pop.object = &object;
        Out().push_back(pop);
    };
    if (layerClipped) pushClip(from.clip);
    // Already intersected with the clips above. Pushed before the object's own graphics, so a mask
    // clips those too.
    if (masked) pushClip(mine.clip);
    const auto addGraphic = [&](Graphic* graphic) {
        UIElement e;
        e.kind = UIElement::Kind::Graphic;
        e.object = &object;
        e.graphic = graphic;
        e.world = mine.world;
        e.rect = placement.rect;
        e.alpha = mine.alpha;
        e.clip = mine.clip;
        e.clipped = mine.clipped;
        e.raycastable = graphic->RaycastTarget() && mine.blocks && mine.raycasts;
        if (mine.clipped) {
            const Rect visible = Intersect(CanvasBounds(mine.world, placement.rect), mine.clip);
            // Only touching the clip's edge leaves zero width or height, which counts as culled.
            // The element is still added, and an unclipped one is never marked.
            e.culled = visible.width <= 0 || visible.height <= 0;
        }
        Out().push_back(e);
    };
    for (size_t i = 0; i < graphicCount; ++i) addGraphic(graphics[i]);
    for (Graphic* graphic : moreGraphics) addGraphic(graphic);
    for (size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), mine);
    // Added after the children so it draws over them, but before the pops so the object's masks
    // still clip it.
    if (overlay) {
        UIElement e;
        e.kind = UIElement::Kind::Overlay;
        e.object = &object;
        e.overlay = overlay;
        e.world = mine.world;
        e.rect = placement.rect;
        e.alpha = mine.alpha;
        e.clip = mine.clip;
        e.clipped = mine.clipped;
        Out().push_back(e);
    }
    if (masked) popClip();
    if (layerClipped) popClip();
    // Restored so that the object's later siblings go back to the enclosing list.
    layer_ = outerLayer;
}

}  // namespace rt
