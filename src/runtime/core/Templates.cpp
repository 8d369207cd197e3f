/*
 * Keeps builders by path and runs one to make a new object tree in a scene. Registering a path
 * again replaces its entry, while copies already built stay as they are.
 */
#include "runtime/core/Templates.h"

#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"

namespace rt {

void Templates::Register(const std::string& path, std::string rootName, Builder builder) {
    entries_[path] = Entry{std::move(rootName), std::move(builder)};
}

bool Templates::Has(const std::string& path) const {
    return entries_.count(path) != 0;
}

std::string Templates::RootName(const std::string& path) const {
    auto it = entries_.find(path);
    return it == entries_.end() ? std::string() : it->second.rootName;
}

bool Templates::HasRootName(const std::string& rootName) const {
    for (const auto& [path, entry] : entries_) {
        if (entry.rootName == rootName) return true;
    }
    return false;
}

GameObject* Templates::Instantiate(Scene& scene, const std::string& path, GameObject* parent) {
    auto it = entries_.find(path);
    if (it == entries_.end()) {
        Log::Error("missing template: " + path);
        return nullptr;
    }
    GameObject& root = scene.CreateObject(it->second.rootName + "(Clone)", parent);
    // The flag must be up before the builder runs and down before activation is propagated.
    root.building_ = true;
    it->second.builder(root);
    root.building_ = false;
    // Under an inactive parent the new root is not active in the hierarchy, so nothing is
    // propagated here.
    if (root.ActiveInHierarchy()) root.PropagateActivation(true);
    return &root;
}

}  // namespace rt
