/*
 * Keeps the tree of scene objects and turns each change of effective activity into component
 * callbacks. SetActive and SetParent measure that activity before and after their change and start
 * PropagateActivation only when it flipped; Attach brings a single new component up to the same
 * state. Callbacks run in the middle of these walks and may change the tree, so flags are set
 * before a call and conditions are asked again after it. Ownership travels as a unique_ptr from
 * one sibling list to another.
 */
#include "runtime/core/GameObject.h"

#include <algorithm>

#include "runtime/core/Routine.h"
#include "runtime/core/Scene.h"

namespace rt {

GameObject::GameObject(Scene& scene, std::string name, uint32_t slot, uint32_t generation)
    : scene_(scene),
      slot_(slot),
      name_(std::move(name)),
      handle_(&scene, slot, generation),
      transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_ || o->building_) return false;
    }
    return true;
}

bool GameObject::IsBeingDestroyed() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (o->destroyRequested_) return true;
    }
    return false;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent both samples are false, so only the flag changes and no callback
    // runs; the components catch up when the parent becomes active.
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    const bool now = ActiveInHierarchy();
    if (was != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
    // Components may be added by the calls below; walk by index so they are seen too.
    for (size_t i = 0; i < components_.size(); ++i) {
        Behaviour& c = *components_[i];
        if (c.destroyRequested_) continue;
        if (nowActive) {
            if (!c.awoken_) {
                c.awoken_ = true;
                c.Awake();
            }
            // Awake may have switched the object off, so its activity is asked again. The flag is
            // set before OnEnable so that a nested walk started from there does not call it a
            // second time.
            if (c.enabled_ && !c.enabledCalled_ && ActiveInHierarchy()) {
                c.enabledCalled_ = true;
                c.OnEnable();
                if (!c.started_) scene_.QueueStart(c);
            }
        } else if (c.enabledCalled_) {
            // OnDisable is paired with an earlier OnEnable: a component that was never enabled is
            // passed over.
            c.enabledCalled_ = false;
            c.StopAllRoutines();
            c.OnDisable();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject& child = *children_[i];
        // A child that is switched off itself stays inactive whichever way its parent flips, so
        // its whole subtree is left out.
        if (child.activeSelf_ && !child.building_) child.PropagateActivation(nowActive);
    }
}

Behaviour& GameObject::Attach(std::unique_ptr<Behaviour> component) {
    component->owner_ = this;
    component->id_ = scene_.NextComponentId();
    // The reference outlives the move and any growth of the vector, since only the unique_ptr
    // changes place and not the component.
    Behaviour& c = *component;
    components_.push_back(std::move(component));
    if (ActiveInHierarchy()) {
        c.awoken_ = true;
        c.Awake();
        // Awake can disable or destroy the component, deactivate the object, or toggle it so that
        // a nested walk has already called OnEnable; each case is ruled out here.
        if (c.enabled_ && !c.enabledCalled_ && !c.destroyRequested_ && ActiveInHierarchy()) {
            c.enabledCalled_ = true;
            c.OnEnable();
            scene_.QueueStart(c);
        }
    }
    return c;
}

// The address alone could match a newer component allocated where a freed one was, so the id must
// agree too. The given pointer is only compared, which lets Ref ask about a component that is
// gone.
bool GameObject::HasComponent(const Behaviour* component, uint64_t id) const {
    return std::any_of(components_.begin(), components_.end(),
                       [&](const auto& c) { return c.get() == component && c->id_ == id; });
}

std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = scene_.SiblingsOf(*this);
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& p) { return p.get() == this; });
    // The pointer leaves the list before its slot is erased; otherwise the erase would destroy
    // this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    // The walk starts at parent itself, so an object is also refused as its own parent. A cycle
    // would make the loops over parent_ endless.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) return;  // never under its own subtree
    }
    const Vec3 world = transform_.Position();
    // Must be sampled before Detach clears parent_, after which the object would be judged as a
    // root.
    const bool was = ActiveInHierarchy();
    std::unique_ptr<GameObject> self = Detach();
    parent_ = parent;
    (parent ? parent->children_ : scene_.roots_).push_back(std::move(self));
    if (keepWorldPosition) transform_.SetPosition(world);
    const bool now = ActiveInHierarchy();
    if (was != now) PropagateActivation(now);
}

size_t GameObject::SiblingIndex() const {
    const auto& siblings = scene_.SiblingsOf(const_cast<GameObject&>(*this));
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
    auto& siblings = scene_.SiblingsOf(*this);
    const size_t from = SiblingIndex();
    // The index is the final position, and one past the end means last. With A B C D, moving A to
    // 2 leaves B C D after the erase and gives B C A D after the insert.
    index = std::min(index, siblings.size() - 1);
    if (from == index) return;
    std::unique_ptr<GameObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(scene_.SiblingsOf(*this).size() - 1);
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Each step takes the first child with the name that is not marked for destruction and never goes
// back: if the first of two children called A has no B, "A/B" gives nullptr. Inactive children are
// found too, and an empty path gives this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == name && !child->destroyRequested_) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

// Components come before those of the children, and siblings keep their list order. Ancestors
// above the starting object are not tested here.
void GameObject::CollectBehaviours(std::vector<Behaviour*>& out) const {
    if (!activeSelf_ || building_) return;
    for (const auto& c : components_) {
        if (c->enabledCalled_ && !c->destroyRequested_) out.push_back(c.get());
    }
    for (const auto& child : children_) child->CollectBehaviours(out);
}

}  // namespace rt
