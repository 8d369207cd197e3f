// The one scene of a run: root objects, the handle slot table, and destruction at the end of
// the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/core/Routine.h"

namespace rt {

class Engine;

class Scene {
  public:
    explicit Scene(Engine* engine = nullptr);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // Creates an active object under the parent (nullptr: a new root), as its last child.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    // Asks for destruction at the end of the frame; the object stays usable until then.
    void Destroy(GameObject& object);
    void Destroy(Behaviour& component);
    // Destroys everything asked for so far (the engine calls this once per frame).
    void FlushDestroyed();

    // An active object by name, or by path "A/B/C" from a root; nullptr when none.
    GameObject* Find(std::string_view nameOrPath) const;
    // Every active object whose full path ends with the given tail at a name boundary.
    std::vector<GameObject*> FindByPathTail(std::string_view tail) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : roots_) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    size_t RootCount() const { return roots_.size(); }
    GameObject& Root(size_t index) const { return *roots_[index]; }

    // Every behaviour of the active part of the scene, in tree order.
    void CollectActiveBehaviours(std::vector<Behaviour*>& out) const;
    // Behaviours whose Start is due (made active and enabled since they were last looked at).
    std::vector<Behaviour*> TakePendingStarts();

    Engine* GetEngine() const { return engine_; }
    RoutineScheduler& Routines() { return routines_; }
    GameObject* Resolve(uint32_t slot, uint32_t generation) const;
    size_t LiveObjectCount() const { return liveCount_; }

    // Called when an object becomes active and enabled with Start still to come.
    void QueueStart(Behaviour& behaviour);
    uint64_t NextComponentId() { return ++componentIds_; }

  private:
    friend class GameObject;

    struct Slot {
        GameObject* object = nullptr;
        uint32_t generation = 1;
    };

    void Release(GameObject& object);
    void DestroyNow(std::unique_ptr<GameObject> object);
    std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject& object);

    Engine* engine_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<ObjectHandle> destroyQueue_;
    std::vector<Ref<Behaviour>> componentDestroyQueue_;
    std::vector<Ref<Behaviour>> pendingStarts_;
    size_t liveCount_ = 0;
    uint64_t componentIds_ = 0;
};

}  // namespace rt
