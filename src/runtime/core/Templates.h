// The template registry: a resource path ("Prefabs/GamePanel") maps to a builder that makes an
// object tree and wires its references, as a prefab would. A copy is named "Name(Clone)". No
// lifecycle call runs while a builder works; Awake and OnEnable follow once the tree is whole.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

namespace rt {

class GameObject;
class Scene;

class Templates {
  public:
    using Builder = std::function<void(GameObject& root)>;

    // Registers (or replaces) the template at `path`; its root object is called `rootName`.
    void Register(const std::string& path, std::string rootName, Builder builder);
    bool Has(const std::string& path) const;
    // The root name of a template ("" when unknown).
    std::string RootName(const std::string& path) const;
    // Whether some template's root is called rootName (its copies are "rootName(Clone)").
    bool HasRootName(const std::string& rootName) const;

    // Builds a copy under `parent` (nullptr: a new root). A missing template is logged and
    // yields nullptr.
    GameObject* Instantiate(Scene& scene, const std::string& path, GameObject* parent = nullptr);

  private:
    struct Entry {
        std::string rootName;
        Builder builder;
    };
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace rt
