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
        Visit(root, Inherited{});
    }
}

void UIElementList::Visit(GameObject& object, const Inherited& from) {
    if (!object.ActiveSelf()) return;
    const Placement placement = PlaceInParent(object.Transform(), from.parentRect);
    Inherited mine = from;
    mine.world = from.world * placement.local;
    mine.parentRect = placement.rect;

    // One look at the components: alpha groups and masks shape what is handed down; the
    // graphics are drawn in component order after the mask is pushed.
    bool masked = false;
    IUIOverlay* overlay = nullptr;
    Graphic* graphics[4] = {};
    size_t graphicCount = 0;
    std::vector<Graphic*> moreGraphics;
    for (const auto& c : object.Components()) {
        Behaviour* b = c.get();
        const uint32_t role = roles_.Of(*b);
        if (role == 0 || !b->IsActiveAndEnabled()) continue;
        if (role & ui_role::kCanvasGroup) {
            const auto* group = static_cast<CanvasGroup*>(b);
            if (group->IgnoreParentGroups()) {
                mine.alpha = group->Alpha();
                mine.blocks = group->BlocksRaycasts();
            } else {
                mine.alpha *= group->Alpha();
                mine.blocks = mine.blocks && group->BlocksRaycasts();
            }
        }
        if ((role & ui_role::kRectMask) && !masked) {
            masked = true;
            const Rect bounds = CanvasBounds(mine.world, placement.rect);
            mine.clip = mine.clipped ? Intersect(mine.clip, bounds) : bounds;
            mine.clipped = true;
        }
        if (role & ui_role::kOverlay) overlay = dynamic_cast<IUIOverlay*>(b);
        if (role & ui_role::kGraphic) {
            auto* graphic = static_cast<Graphic*>(b);
            if (graphicCount < std::size(graphics)) {
                graphics[graphicCount++] = graphic;
            } else {
                moreGraphics.push_back(graphic);
            }
        }
    }
    if (masked) {
        UIElement push;
        push.kind = UIElement::Kind::PushClip;
        push.object = &object;
        push.clip = mine.clip;
        push.clipped = true;
        elements_.push_back(push);
    }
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
        e.raycastable = graphic->RaycastTarget() && mine.blocks;
        if (mine.clipped) {
            const Rect visible = Intersect(CanvasBounds(mine.world, placement.rect), mine.clip);
            e.culled = visible.width <= 0 || visible.height <= 0;
        }
        elements_.push_back(e);
    };
    for (size_t i = 0; i < graphicCount; ++i) addGraphic(graphics[i]);
    for (Graphic* graphic : moreGraphics) addGraphic(graphic);
    for (size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), mine);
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
        elements_.push_back(e);
    }
    if (masked) {
        UIElement pop;
        pop.kind = UIElement::Kind::PopClip;
        pop.object = &object;
        elements_.push_back(pop);
    }
}

}  // namespace rt
