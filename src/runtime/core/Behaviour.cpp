/*
 * Carries out a component's own switching on and off and hands its routines to the owning scene,
 * where they are kept per behaviour. Everything is reached through owner_, so most calls need a
 * component already attached to an object. The two detail functions give the Ref template its
 * handle and its validity check.
 */
#include "runtime/core/Behaviour.h"

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Routine.h"
#include "runtime/core/Scene.h"

namespace rt {

RectTransform& Behaviour::Transform() const {
    return owner_->Transform();
}

Engine& Behaviour::GetEngine() const {
    return *owner_->GetScene().GetEngine();
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && !destroyRequested_ && owner_ && owner_->ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!awoken_ || !owner_->ActiveInHierarchy()) return;
    // enabledCalled_ pairs the callbacks: OnDisable runs only after an OnEnable. It changes before
    // the callback, so an OnEnable that disables its own component still gets its OnDisable.
    if (enabled && !enabledCalled_) {
        enabledCalled_ = true;
        OnEnable();
        if (!started_) owner_->GetScene().QueueStart(*this);
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!owner_->ActiveInHierarchy() || destroyRequested_) {
        Log::Warning("a routine cannot start on the inactive object " + owner_->Path());
        return {};
    }
    return owner_->GetScene().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& routine) {
    owner_->GetScene().Routines().Stop(routine);
}

void Behaviour::StopAllRoutines() {
    owner_->GetScene().Routines().StopAll(*this);
}

namespace detail {

ObjectHandle OwnerHandle(const Behaviour& component) {
    return component.GetGameObject().Handle();
}

// The id goes along with the address because a later component could be allocated at the same
// address.
bool StillAttached(const ObjectHandle& owner, const Behaviour* component, uint64_t id) {
    GameObject* object = owner.Get();
    return object && object->HasComponent(component, id);
}

}  // namespace detail

}  // namespace rt
