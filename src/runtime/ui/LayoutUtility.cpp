/*
 * Answers what size an object offers by asking its enabled layout components and settling their
 * differences by priority. The three size queries share one search and differ only in the value
 * they read from each component.
 */
#include "runtime/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "runtime/core/GameObject.h"
#include "runtime/ui/ILayoutElement.h"
#include "runtime/ui/LayoutElement.h"

namespace rt::LayoutUtility {
namespace {

template <class Get>
float Property(GameObject& object, Get&& get) {
    // Stays the answer when no component has an opinion.
    float best = 0;
    int bestPriority = INT_MIN;
    for (const auto& c : object.Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(c.get());
        if (!element || !c->IsActiveAndEnabled()) continue;
        const int priority = element->LayoutPriority();
        if (priority < bestPriority) continue;
        const float value = get(*element);
        // Skipped before its priority is recorded, so a component of priority 5 returning -1 does
        // not shut out one of priority 1 returning 30.
        if (value < 0) continue;
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else {
            best = std::max(best, value);
        }
    }
    return best;
}

}  // namespace

float GetMinSize(GameObject& object, int axis) {
    return Property(object, [axis](ILayoutElement& e) { return e.MinSize(axis); });
}

float GetPreferredSize(GameObject& object, int axis) {
    const float preferred =
        Property(object, [axis](ILayoutElement& e) { return e.PreferredSize(axis); });
    // A minimum of 100 with a preferred 60 yields 100.
    return std::max(GetMinSize(object, axis), preferred);
}

float GetFlexibleSize(GameObject& object, int axis) {
    return Property(object, [axis](ILayoutElement& e) { return e.FlexibleSize(axis); });
}

bool IgnoresLayout(GameObject& object) {
    if (!object.ActiveSelf()) return true;
    auto* element = object.GetComponent<LayoutElement>();
    // A disabled LayoutElement cannot take its object out of the layout.
    return element && element->IsActiveAndEnabled() && element->IgnoreLayout();
}

}  // namespace rt::LayoutUtility
