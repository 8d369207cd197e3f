/*
 * Keeps handles to the objects built from one template and hands out inactive ones again. Spawn
 * drops dead handles, looks for an inactive object, builds one if there is none, activates it and
 * calls OnSpawn on its reusable components. Unspawn calls OnUnspawn and deactivates. Being
 * inactive is the only mark of a free object, so one deactivated elsewhere is handed out again
 * too.
 */
#include "shell/SubPool.h"

#include <algorithm>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "shell/IReusable.h"

namespace bingo {
namespace {

template <class Call>
void ForEachReusable(rt::GameObject& object, Call call) {
    // Collected first: a handler may add or remove components.
    std::vector<rt::Ref<rt::Behaviour>> components;
    // References are kept instead of raw pointers: a component removed by an earlier handler gives
    // null, the cast of null is null, and it is skipped.
    for (const auto& component : object.Components()) components.emplace_back(component.get());
    for (const auto& ref : components) {
        if (auto* reusable = dynamic_cast<IReusable*>(ref.Get())) call(*reusable);
    }
}

// A handle can still resolve while its object is being destroyed, so both conditions are checked.
bool IsUsable(const rt::ObjectHandle& handle) {
    const rt::GameObject* object = handle.Get();
    return object && !object->IsBeingDestroyed();
}

}  // namespace

SubPool::SubPool(rt::GameObject& parent, std::string templatePath, std::string name)
    : parent_(parent.Handle()), templatePath_(std::move(templatePath)), name_(std::move(name)) {}

rt::GameObject* SubPool::Spawn() {
    // Objects destroyed from outside (with their parent, say) are forgotten.
    std::erase_if(m_objects, [](const rt::ObjectHandle& h) { return !IsUsable(h); });
    rt::GameObject* object = nullptr;
    for (const auto& handle : m_objects) {
        // The handle needs no null check, since dead entries were erased just above.
        if (!handle.Get()->ActiveSelf()) {
            object = handle.Get();
            break;
        }
    }
    if (!object) {
        rt::Engine* engine = rt::Engine::Current();
        if (!engine) return nullptr;
        rt::GameObject* parent = IsUsable(parent_) ? parent_.Get() : nullptr;
        object = engine->GetTemplates().Instantiate(engine->GetScene(), templatePath_, parent);
        if (!object) return nullptr;
        m_objects.push_back(object->Handle());
    }
    // Activated before OnSpawn, so the handlers run on an active object. Unspawn mirrors this by
    // calling OnUnspawn before it deactivates.
    object->SetActive(true);
    ForEachReusable(*object, [](IReusable& r) { r.OnSpawn(); });
    return object;
}

void SubPool::Unspawn(rt::GameObject& object) {
    if (!Contains(object)) return;
    ForEachReusable(object, [](IReusable& r) { r.OnUnspawn(); });
    object.SetActive(false);
}

bool SubPool::Contains(const rt::GameObject& object) const {
    return std::any_of(m_objects.begin(), m_objects.end(),
                       [&](const rt::ObjectHandle& h) { return h == object.Handle(); });
}

size_t SubPool::Count() const {
    return static_cast<size_t>(std::count_if(m_objects.begin(), m_objects.end(), IsUsable));
}

}  // namespace bingo
