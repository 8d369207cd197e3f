/*
 * Answers which UI roles a component has by running the dynamic casts once per concrete type and
 * keeping the resulting bits in a map for later calls.
 */
#include "runtime/ui/ComponentRoles.h"

#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/ContentSizeFitter.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/IUIOverlay.h"
#include "runtime/ui/LayoutGroup.h"
#include "runtime/ui/RectMask2D.h"

namespace rt {

uint32_t ComponentRoles::Of(const Behaviour& component) {
    // On a polymorphic reference typeid gives the concrete type, so a subclass gets its own entry.
    const std::type_info* type = &typeid(component);
    if (auto it = byType_.find(type); it != byType_.end()) return it->second;
    // Bits add up: a type that is both a Graphic and an IUIOverlay gets 1 | 8 = 9. A type with no
    // role is stored as 0 and is not tested again either.
    uint32_t roles = 0;
    if (dynamic_cast<const Graphic*>(&component)) roles |= ui_role::kGraphic;
    if (dynamic_cast<const CanvasGroup*>(&component)) roles |= ui_role::kCanvasGroup;
    if (dynamic_cast<const RectMask2D*>(&component)) roles |= ui_role::kRectMask;
    if (dynamic_cast<const IUIOverlay*>(&component)) roles |= ui_role::kOverlay;
    if (dynamic_cast<const ContentSizeFitter*>(&component)) roles |= ui_role::kSizeFitter;
    if (dynamic_cast<const LayoutGroup*>(&component)) roles |= ui_role::kLayoutGroup;
    if (dynamic_cast<const Canvas*>(&component)) roles |= ui_role::kCanvas;
    if (dynamic_cast<const GraphicRaycaster*>(&component)) roles |= ui_role::kRaycaster;
    byType_.emplace(type, roles);
    return roles;
}

}  // namespace rt
