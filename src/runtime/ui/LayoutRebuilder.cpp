/*
 * Walks the active subtree once, listing each object that has an enabled size fitter or layout
 * group, then runs the whole list for axis 0 and again for axis 1. The list holds raw pointers, so
 * those components must outlive both passes.
 */
#include "runtime/ui/LayoutRebuilder.h"

#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/ui/ComponentRoles.h"
#include "runtime/ui/ContentSizeFitter.h"
#include "runtime/ui/LayoutGroup.h"

namespace rt::LayoutRebuilder {
namespace {

struct Controllers {
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
};

void Collect(GameObject& object, ComponentRoles& roles, std::vector<Controllers>& out) {
    // Returning here leaves out the object's whole subtree too.
    if (!object.ActiveSelf() || object.IsDestroyRequested()) return;
    Controllers found;
    for (const auto& c : object.Components()) {
        const uint32_t role = roles.Of(*c);
        if (!(role & (ui_role::kSizeFitter | ui_role::kLayoutGroup)) || !c->IsActiveAndEnabled()) {
            continue;
        }
        if (role & ui_role::kSizeFitter) found.fitter = static_cast<ContentSizeFitter*>(c.get());
        if (role & ui_role::kLayoutGroup) found.group = static_cast<LayoutGroup*>(c.get());
    }
    // Listed before the recursion, which puts parents ahead of their children.
    if (found.fitter || found.group) out.push_back(found);
    for (size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), roles, out);
}

}  // namespace

void ForceRebuildLayoutImmediate(RectTransform& root) {
    ComponentRoles roles;
    Rebuild(root, roles);
}

void Rebuild(RectTransform& root, ComponentRoles& roles) {
    // Collect checks only each object's own flag, so inactive ancestors of the root are caught
    // here.
    if (!root.Owner().ActiveInHierarchy()) return;
    std::vector<Controllers> controllers;
    Collect(root.Owner(), roles, controllers);
    for (int axis = 0; axis < 2; ++axis) {
        for (const Controllers& c : controllers) {
            // The fitter goes first so that the group on the same object places children in the
            // updated rectangle.
            if (c.fitter) c.fitter->SetLayout(axis);
            if (c.group) c.group->SetLayout(axis);
        }
    }
}

}  // namespace rt::LayoutRebuilder
