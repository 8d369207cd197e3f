// Weak, checked references to scene objects. A handle is a slot and a generation: once the
// object is destroyed its slot's generation moves on, so neither a stale handle nor a reused
// slot can pass for the old object.
#pragma once

#include <cstdint>

namespace rt {

class GameObject;
class Scene;

class ObjectHandle {
  public:
    ObjectHandle() = default;
    ObjectHandle(Scene* scene, uint32_t slot, uint32_t generation)
        : scene_(scene), slot_(slot), generation_(generation) {}

    // The object while it is alive (destruction pending still counts as alive), else nullptr.
    GameObject* Get() const;
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    bool operator==(const ObjectHandle&) const = default;

  private:
    Scene* scene_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace rt
