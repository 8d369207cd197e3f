/*
 * Owns the object tree and turns handles into pointers through a table of slots. CreateObject
 * takes a slot, Release gives it back with a higher generation, and Resolve compares generations,
 * so a handle to a destroyed object yields nullptr even after its slot is reused. Destroy only
 * marks and queues; FlushDestroyed later runs the hooks and frees, components before objects. The
 * searches by name and by path tail walk depth first and skip the whole branch below an object
 * that is inactive, still being built or marked for destruction.
 */
#include "runtime/core/Scene.h"

#include <algorithm>

#include "runtime/core/Routine.h"

namespace rt {

GameObject* ObjectHandle::Get() const {
    return scene_ ? scene_->Resolve(slot_, generation_) : nullptr;
}

Scene::Scene(Engine* engine) : engine_(engine) {}

Scene::~Scene() {
    // Tear down in order so that every awoken behaviour sees OnDisable and OnDestroy.
    while (!roots_.empty()) {
        // Taken out of roots_ before its hooks run. The loop rereads the list, so a root made by a
        // hook is torn down too.
        std::unique_ptr<GameObject> root = std::move(roots_.back());
        roots_.pop_back();
        DestroyNow(std::move(root));
    }
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    // The object gets the slot's current generation: slot 0, first used at generation 1, is reused
    // at 2, and an old handle holding 0 and 1 no longer matches.
    auto object =
        std::make_unique<GameObject>(*this, std::move(name), slot, slots_[slot].generation);
    GameObject& ref = *object;
    slots_[slot].object = &ref;
    ++liveCount_;
    ref.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    return ref;
}

GameObject* Scene::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot >= slots_.size() || slots_[slot].generation != generation) return nullptr;
    return slots_[slot].object;
}

std::vector<std::unique_ptr<GameObject>>& Scene::SiblingsOf(GameObject& object) {
    return object.parent_ ? object.parent_->children_ : roots_;
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyQueue_.push_back(object.Handle());
}

void Scene::Destroy(Behaviour& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void Scene::FlushDestroyed() {
    // OnDestroy may ask for more destruction; those are handled in the same flush.
    for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
        // Read by index, with the size checked again each round, because a hook that queues more
        // can reallocate the vector.
        Behaviour* c = componentDestroyQueue_[i].Get();
        if (!c) continue;
        GameObject& owner = c->GetGameObject();
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->StopAllRoutines();
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
        // Looked up only after the hooks, which may have changed the list and moved positions.
        // Erasing comes last because c is not to be used after it.
        auto& list = owner.components_;
        list.erase(
            std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }));
    }
    componentDestroyQueue_.clear();
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        GameObject* object = destroyQueue_[i].Get();
        if (!object) continue;  // already gone with a destroyed ancestor
        DestroyNow(object->Detach());
    }
    destroyQueue_.clear();
}

// Visits the tree with a stack, parents before children and later siblings first: A with children
// B and C gives A, C, B. Hooks run for all the objects collected before any of their slots is
// released, so handles to them still resolve inside OnDisable and OnDestroy.
void Scene::DestroyNow(std::unique_ptr<GameObject> object) {
    std::vector<GameObject*> stack{object.get()};
    std::vector<GameObject*> order;
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (auto& child : o->children_) stack.push_back(child.get());
    }
    for (GameObject* o : order) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Behaviour& c = *o->components_[i];
            if (c.enabledCalled_) {
                c.enabledCalled_ = false;
                c.StopAllRoutines();
                c.OnDisable();
            }
            if (c.awoken_) {
                c.awoken_ = false;
                c.OnDestroy();
            }
        }
    }
    for (GameObject* o : order) Release(*o);
    object.reset();
}

void Scene::Release(GameObject& object) {
    const uint32_t i = object.slot_;
    slots_[i].object = nullptr;
    ++slots_[i].generation;
    freeSlots_.push_back(i);
    --liveCount_;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    // "A/B/C" splits into the root name "A" and the rest "B/C". Roots that share a name are tried
    // in turn until one holds an active match.
    if (nameOrPath.find('/') != std::string_view::npos) {
        const size_t slash = nameOrPath.find('/');
        const std::string_view rootName = nameOrPath.substr(0, slash);
        for (const auto& root : roots_) {
            if (root->name_ == rootName && root->ActiveInHierarchy()) {
                GameObject* found = root->Find(nameOrPath.substr(slash + 1));
                if (found && found->ActiveInHierarchy()) return found;
            }
        }
        return nullptr;
    }
    std::vector<GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf_ || o->building_ || o->destroyRequested_) continue;
        if (o->name_ == nameOrPath) return o;
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindByPathTail(std::string_view tail) const {
    std::vector<GameObject*> found;
    struct Visit {
        GameObject* object;
        std::string path;
    };
    std::vector<Visit> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) {
        stack.push_back({it->get(), (*it)->name_});
    }
    while (!stack.empty()) {
        // Moved out because the pushes below may reallocate the stack while p is still in use.
        Visit v = std::move(stack.back());
        stack.pop_back();
        GameObject* o = v.object;
        if (!o->activeSelf_ || o->building_ || o->destroyRequested_) continue;
        const std::string& p = v.path;
        // The tail must begin at a name: "B/C" matches "B/C" and "A/B/C" but not "AB/C", where the
        // character before the tail is 'A' instead of '/'.
        if (p == tail ||
            (p.size() > tail.size() && p.compare(p.size() - tail.size(), tail.size(), tail) == 0 &&
             p[p.size() - tail.size() - 1] == '/')) {
            found.push_back(o);
        }
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) {
            stack.push_back({it->get(), p + "/" + (*it)->name_});
        }
    }
    return found;
}

void Scene::CollectActiveBehaviours(std::vector<Behaviour*>& out) const {
    for (const auto& root : roots_) root->CollectBehaviours(out);
}

void Scene::QueueStart(Behaviour& behaviour) {
    pendingStarts_.emplace_back(&behaviour);
}

std::vector<Behaviour*> Scene::TakePendingStarts() {
    std::vector<Behaviour*> due;
    std::vector<Ref<Behaviour>> pending;
    pending.swap(pendingStarts_);
    // The swap has emptied the queue, so a behaviour that is inactive or disabled now is dropped
    // and must be queued again to be returned.
    for (const auto& ref : pending) {
        Behaviour* b = ref.Get();
        if (b && !b->started_ && b->IsActiveAndEnabled()) due.push_back(b);
    }
    return due;
}

}  // namespace rt
