// A scene object: name, parent, ordered children (sibling order is draw order), active flag,
// placement and components. Objects are owned by their parent (or by the scene, for roots) and
// destroyed at the end of the frame in which Destroy was asked.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"
#include "runtime/core/RectTransform.h"

namespace rt {

class Scene;

class GameObject {
  public:
    GameObject(Scene& scene, std::string name, uint32_t slot, uint32_t generation);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Scene& GetScene() const { return scene_; }
    ObjectHandle Handle() const { return handle_; }
    RectTransform& Transform() { return transform_; }
    const RectTransform& Transform() const { return transform_; }

    // Hierarchy.
    GameObject* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    GameObject& Child(size_t index) const { return *children_[index]; }
    // Moves this object under a new parent (nullptr: the scene root), as the last child. With
    // keepWorldPosition the object stays where it is on screen.
    void SetParent(GameObject* parent, bool keepWorldPosition = false);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // The descendant at a relative path "A/B/C", or nullptr.
    GameObject* Find(std::string_view path) const;
    // The full path from the scene root, "Canvas/UIRootPopup/...".
    std::string Path() const;

    // Activity.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Behaviour>>& Components() const { return components_; }
    bool HasComponent(const Behaviour* component, uint64_t id) const;

    bool IsDestroyRequested() const { return destroyRequested_; }
    // This object or one of its ancestors is to be destroyed at the end of the frame.
    bool IsBeingDestroyed() const;

  private:
    friend class Scene;
    friend class Behaviour;
    friend class Templates;

    Behaviour& Attach(std::unique_ptr<Behaviour> component);
    // Runs Awake/OnEnable (becoming active) or OnDisable (becoming inactive) over the subtree.
    void PropagateActivation(bool nowActive);
    void CollectBehaviours(std::vector<Behaviour*>& out) const;
    std::unique_ptr<GameObject> Detach();

    Scene& scene_;
    uint32_t slot_;
    std::string name_;
    ObjectHandle handle_;
    RectTransform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool building_ = false;  // a template is still being built: no lifecycle calls yet
};

// ---- templates ------------------------------------------------------------------------------

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroyRequested_) continue;
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyRequested_) {
            out.push_back(typed);
        }
    }
    for (const auto& child : children_) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

}  // namespace rt
