// Finding and calling event handlers on scene objects.
#pragma once

#include "runtime/core/GameObject.h"

namespace rt {

namespace ui_detail {
bool CanHandle(const Behaviour& component);
}  // namespace ui_detail

// True when the object has an active and enabled component implementing T.
template <class T>
bool HasEventHandler(const GameObject& object) {
    for (const auto& c : object.Components()) {
        if (dynamic_cast<T*>(c.get()) && ui_detail::CanHandle(*c)) return true;
    }
    return false;
}

// The nearest object, from `object` upwards, that handles T; nullptr when none.
template <class T>
GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->Parent()) {
        if (HasEventHandler<T>(*o)) return o;
    }
    return nullptr;
}

// Calls `call(handler)` on every component of the object implementing T. Returns whether
// any did. Components removed by an earlier handler are skipped.
template <class T, class F>
bool ExecuteEvent(GameObject* object, F&& call) {
    if (!object) return false;
    std::vector<Ref<Behaviour>> targets;
    for (const auto& c : object->Components()) {
        if (dynamic_cast<T*>(c.get()) && ui_detail::CanHandle(*c)) targets.emplace_back(c.get());
    }
    for (const Ref<Behaviour>& ref : targets) {
        if (Behaviour* b = ref.Get(); b && ui_detail::CanHandle(*b)) call(*dynamic_cast<T*>(b));
    }
    return !targets.empty();
}

// Sends the event to the nearest handler from `object` upwards; returns that handler's object.
template <class T, class F>
GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
    GameObject* handler = GetEventHandler<T>(object);
    if (handler) ExecuteEvent<T>(handler, call);
    return handler;
}

}  // namespace rt
