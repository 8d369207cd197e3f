#include "runtime/ui/LayoutRebuilder.h"

#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/ui/ContentSizeFitter.h"
#include "runtime/ui/LayoutGroup.h"

namespace rt::LayoutRebuilder {
namespace {

struct Controllers {
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
};

void Collect(GameObject& object, std::vector<Controllers>& out) {
    if (!object.ActiveSelf() || object.IsDestroyRequested()) return;
    Controllers found;
    for (const auto& c : object.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* fitter = dynamic_cast<ContentSizeFitter*>(c.get())) found.fitter = fitter;
        if (auto* group = dynamic_cast<LayoutGroup*>(c.get())) found.group = group;
    }
    if (found.fitter || found.group) out.push_back(found);
    for (size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), out);
}

}  // namespace

void ForceRebuildLayoutImmediate(RectTransform& root) {
    if (!root.Owner().ActiveInHierarchy()) return;
    std::vector<Controllers> controllers;
    Collect(root.Owner(), controllers);
    for (int axis = 0; axis < 2; ++axis) {
        for (const Controllers& c : controllers) {
            if (c.fitter) c.fitter->SetLayout(axis);
            if (c.group) c.group->SetLayout(axis);
        }
    }
}

}  // namespace rt::LayoutRebuilder
