/*
 * Finds or creates the one loader of the scene and supplies the type-specific loading behind
 * LoadResource. LoadResource looks in the cache first, then calls the Load overload for its type,
 * and reports a path that yields nothing. LoadAsset builds on it: it loads the template's
 * description and then has the engine make an object from it.
 */
#include "shell/ResourcesManager.h"

#include "common/Debuger.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Registry.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"

namespace bingo {
namespace {

constexpr const char* kTypeName = "ResourcesManager";

// Kept in the global registry and holding a reference rather than the object, so GetInstance can
// look again when the reference no longer yields a loader.
struct ResourcesManagerSlot {
    rt::Ref<ResourcesManager> instance;
};

}  // namespace

ResourcesManager* ResourcesManager::GetInstance() {
    auto& slot = rt::Registry::Global().Get<ResourcesManagerSlot>();
    if (ResourcesManager* held = slot.instance.Get()) return held;
    rt::Engine* engine = rt::Engine::Current();
    if (!engine) return nullptr;
    rt::Scene& scene = engine->GetScene();
    // A loader already in the scene is adopted before a new one is made; otherwise a second one
    // would start with its own empty cache.
    ResourcesManager* found = scene.FindObjectOfType<ResourcesManager>(true);
    if (!found) found = &scene.CreateObject(kObjectName).AddComponent<ResourcesManager>();
    slot.instance = rt::Ref<ResourcesManager>(found);
    return found;
}

rt::GameObject* ResourcesManager::LoadAsset(const std::string& path, bool isCatch) {
    // isCatch affects just the small path-and-name record; a new object is instantiated on each
    // successful call. A missing path has already been reported by LoadResource, so this returns
    // without another message.
    std::shared_ptr<TemplateAsset> asset = LoadResource<TemplateAsset>(path, isCatch);
    if (!asset) return nullptr;
    rt::Engine& engine = GetEngine();
    rt::GameObject* object = engine.GetTemplates().Instantiate(engine.GetScene(), asset->path);
    if (!object) {
        Debuger::LogError(std::string(kTypeName) +
                          "/LoadAsset()/克隆资源不成功，请检查。 path=" + path);
    }
    return object;
}

// The unnamed last parameter carries no data. It selects the overload, since overloads cannot
// differ by return type alone.
std::shared_ptr<rt::Sprite> ResourcesManager::Load(rt::Engine& engine, const std::string& path,
                                                   std::type_identity<rt::Sprite>) {
    return engine.GetResources().LoadSprite(path);
}

std::shared_ptr<rt::Font> ResourcesManager::Load(rt::Engine& engine, const std::string& path,
                                                 std::type_identity<rt::Font>) {
    return engine.GetResources().LoadFont(path);
}

std::shared_ptr<rt::AudioClip> ResourcesManager::Load(rt::Engine& engine, const std::string& path,
                                                      std::type_identity<rt::AudioClip>) {
    return engine.GetResources().LoadAudio(path);
}

std::shared_ptr<TextAsset> ResourcesManager::Load(rt::Engine& engine, const std::string& path,
                                                  std::type_identity<TextAsset>) {
    std::optional<std::string> text = engine.GetResources().LoadText(path);
    // Tests whether the text exists, not whether it has content: an empty file still gives a
    // TextAsset.
    if (!text) return nullptr;
    return std::make_shared<TextAsset>(TextAsset{path, std::move(*text)});
}

std::shared_ptr<TemplateAsset> ResourcesManager::Load(rt::Engine& engine, const std::string& path,
                                                      std::type_identity<TemplateAsset>) {
    const rt::Templates& templates = engine.GetTemplates();
    // Checked before the root name is asked for. Nothing is instantiated here, so loading a
    // template leaves the scene as it was.
    if (!templates.Has(path)) return nullptr;
    return std::make_shared<TemplateAsset>(TemplateAsset{path, templates.RootName(path)});
}

void ResourcesManager::ReportMissing(const std::string& path) {
    Debuger::LogError(std::string(kTypeName) +
                      "/GetInstance()/TResource 提取的资源找不到，请检查。 path=" + path);
}

}  // namespace bingo
