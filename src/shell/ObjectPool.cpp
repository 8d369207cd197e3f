/*
 * Hands out pooled objects by template name, with one SubPool per name in m_pools. Spawn has
 * RegisterNew make a pool on first need, and Unspawn asks the pools in turn which of them holds
 * the object.
 */
#include "shell/ObjectPool.h"

#include "shell/ResourcesManager.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

rt::GameObject* ObjectPool::Spawn(const std::string& name) {
    auto it = m_pools.find(name);
    SubPool* pool = it != m_pools.end() ? &it->second : RegisterNew(name);
    return pool ? pool->Spawn() : nullptr;
}

void ObjectPool::Unspawn(rt::GameObject& object) {
    for (auto& [name, pool] : m_pools) {
        if (pool.Contains(object)) {
            pool.Unspawn(object);
            return;
        }
    }
}

const SubPool* ObjectPool::Pool(const std::string& name) const {
    auto it = m_pools.find(name);
    return it == m_pools.end() ? nullptr : &it->second;
}

SubPool* ObjectPool::RegisterNew(const std::string& name) {
    const std::string prefix = SysDefine::PrefabResourceDirPrefix;
    // A blank prefix is left out together with its slash: "Prefabs" and "Ball" give
    // "Prefabs/Ball", a blank prefix just "Ball".
    const std::string path = IsBlank(prefix) ? name : prefix + "/" + name;
    ResourcesManager* resources = ResourcesManager::GetInstance();
    std::shared_ptr<TemplateAsset> asset =
        resources ? resources->LoadResource<TemplateAsset>(path, false) : nullptr;
    // A failed load enters no pool, so the next spawn of that name tries again.
    if (!asset) return nullptr;
    // Entered under the requested name, so that a template whose root is named otherwise
    // still gets one pool, not a new one per spawn.
    auto [it, added] = m_pools.emplace(name, SubPool(GetGameObject(), path, asset->name));
    // The pointer outlives later insertions, because std::map does not move its elements.
    return &it->second;
}

}  // namespace bingo
