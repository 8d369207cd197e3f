// The base of every component. Lifecycle, as a scene engine calls it: Awake once when the
// object is first active; OnEnable/OnDisable on every activation change; Start once before the
// first Update; Update every frame while active and enabled; OnDestroy when destroyed after an
// Awake. Routines started on a behaviour end with it (destroyed or deactivated).
#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/Handle.h"

namespace rt {

class Engine;
class GameObject;
class RectTransform;
class Routine;
class RoutineHandle;

class Behaviour {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    GameObject& GetGameObject() const { return *owner_; }
    RectTransform& Transform() const;
    Engine& GetEngine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Starts a routine on this behaviour: it runs now up to its first wait, then on later
    // frames; it ends when this behaviour's object is destroyed or deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    uint64_t Id() const { return id_; }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Application notifications, sent to every active behaviour.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;

    GameObject* owner_ = nullptr;
    uint64_t id_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyRequested_ = false;
};

namespace detail {
// The non-template halves of Ref, so that every unit that names a Ref can use it whole.
ObjectHandle OwnerHandle(const Behaviour& component);
bool StillAttached(const ObjectHandle& owner, const Behaviour* component, uint64_t id);
}  // namespace detail

// A weak, checked reference to a component: valid while its object lives and the component
// has not been removed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* component);  // NOLINT: converting from a live component is the common use
    T* Get() const;
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return ptr_ == other.ptr_ && id_ == other.id_; }

  private:
    ObjectHandle object_;
    T* ptr_ = nullptr;
    uint64_t id_ = 0;
};

template <class T>
Ref<T>::Ref(T* component) {
    if (!component) return;
    const Behaviour& base = *component;
    object_ = detail::OwnerHandle(base);
    ptr_ = component;
    id_ = base.Id();
}

template <class T>
T* Ref<T>::Get() const {
    return detail::StillAttached(object_, ptr_, id_) ? ptr_ : nullptr;
}

}  // namespace rt
