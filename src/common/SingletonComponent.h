// Base of the managers placed in the scene: the component registers itself as the instance
// when it is created (Awake), and Instance() only returns it, never making one. The instance
// is a checked reference in the registry: a destroyed manager reads as nullptr.
//
//   class SoundManager : public SingletonComponent<SoundManager> {
//     protected:
//       void OnSingletonAwake() override { ... }
//   };
#pragma once

#include "runtime/core/Behaviour.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Registry.h"

namespace bingo {

template <class T>
class SingletonComponent : public rt::Behaviour {
  public:
    // The registered instance, or nullptr when none is alive.
    static T* Instance() {
        const Slot* slot = rt::Registry::Global().Find<Slot>();
        return slot ? slot->instance.Get() : nullptr;
    }

  protected:
    // Creation work of the manager, after it has become the instance.
    virtual void OnSingletonAwake() {}

  private:
    struct Slot {
        rt::Ref<T> instance;
    };

    void Awake() final {
        rt::Registry::Global().Get<Slot>().instance = rt::Ref<T>(static_cast<T*>(this));
        OnSingletonAwake();
    }
};

}  // namespace bingo
