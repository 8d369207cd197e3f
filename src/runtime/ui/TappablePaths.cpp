#include "runtime/ui/TappablePaths.h"

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/EventHandlers.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/ExecuteEvents.h"
#include "runtime/ui/Selectable.h"

namespace rt {

std::vector<std::string> TappablePaths(Engine& engine) {
    std::vector<Behaviour*> active;
    engine.GetScene().CollectActiveBehaviours(active);
    std::vector<std::string> paths;
    const GameObject* last = nullptr;
    for (Behaviour* behaviour : active) {
        GameObject& object = behaviour->GetGameObject();
        // An object's components come one after another; each object counts once.
        if (&object == last || !dynamic_cast<IPointerClickHandler*>(behaviour)) continue;
        if (const auto* selectable = object.GetComponent<Selectable>();
            selectable && !selectable->IsInteractable()) {
            continue;
        }
        // The click of a tap goes to the nearest click handler above what the pointer hits.
        GameObject* hit = engine.Events().RaycastTop(engine.Events().CanvasCenterOf(object));
        if (GetEventHandler<IPointerClickHandler>(hit) != &object) continue;
        last = &object;
        paths.push_back(object.Path());
    }
    return paths;
}

}  // namespace rt
