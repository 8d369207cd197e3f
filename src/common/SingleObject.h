// Base of the managers that create themselves: the first access finds a live T in the scene,
// or adds one to the persistent object "[GameManager]" (made when missing). The instance is a
// checked reference in the registry, so a destroyed manager is made again and a test reset
// forgets it.
//
//   class IAP : public SingleObject<IAP> { ... };
//   IAP* iap = IAP::Instance();
#pragma once

#include "runtime/core/Behaviour.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Registry.h"
#include "runtime/core/Scene.h"

namespace bingo {

// The scene object that carries the self-made managers.
inline constexpr const char* kGameManagerObjectName = "[GameManager]";

template <class T>
class SingleObject : public rt::Behaviour {
  public:
    // The manager when one is held, without making one (for work that must not create it).
    static T* Find() {
        const Slot* slot = rt::Registry::Global().Find<Slot>();
        return slot ? slot->instance.Get() : nullptr;
    }

    // The manager, found or made on first access; nullptr only without a running engine.
    static T* Instance() {
        Slot& slot = rt::Registry::Global().Get<Slot>();
        if (T* held = slot.instance.Get()) return held;
        rt::Engine* engine = rt::Engine::Current();
        if (!engine) return nullptr;
        rt::Scene& scene = engine->GetScene();
        T* found = scene.FindObjectOfType<T>(true);
        if (!found) found = &HostObject(scene).template AddComponent<T>();
        slot.instance = rt::Ref<T>(found);
        return found;
    }

  private:
    struct Slot {
        rt::Ref<T> instance;
    };

    static rt::GameObject& HostObject(rt::Scene& scene) {
        for (size_t i = 0; i < scene.RootCount(); ++i) {
            rt::GameObject& root = scene.Root(i);
            if (root.Name() == kGameManagerObjectName && !root.IsDestroyRequested()) return root;
        }
        // One scene for the whole run: a root object already lives across scene changes.
        return scene.CreateObject(kGameManagerObjectName);
    }
};

}  // namespace bingo
