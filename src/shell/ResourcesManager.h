// Typed loading by resource path with an optional cache that is never emptied. Pictures,
// fonts, sounds and text come from the engine's resources; a template (the stand-in for a
// prefab) comes from the engine's template registry. A missing resource is reported through
// the logging facade and yields nothing. A cached picture keeps its pixels only while something
// shows it: asked for again after that, it is loaded again (the engine's resources let go of
// pictures nobody shows when a screen leaves).
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "runtime/core/Audio.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Renderer.h"
#include "runtime/core/Resources.h"

namespace rt {
class Engine;
class GameObject;
}  // namespace rt

namespace bingo {

// A registered template, loaded by path; instantiate it through the engine's templates.
struct TemplateAsset {
    std::string path;
    std::string name;  // the template's root name, e.g. "Ball"
};

// A text resource.
struct TextAsset {
    std::string path;
    std::string text;
};

class ResourcesManager : public rt::Behaviour {
  public:
    static constexpr const char* kObjectName = "_ResourceMgr";

    // The loader, made with its object "_ResourceMgr" on first access; nullptr only without a
    // running engine.
    static ResourcesManager* GetInstance();

    // The resource of type T at the path: from the cache when it holds the path (nothing when
    // the cached one is of another type), else loaded, and cached when isCatch is true.
    // T is rt::Sprite, rt::Font, rt::AudioClip, TextAsset or TemplateAsset.
    template <class T>
    std::shared_ptr<T> LoadResource(const std::string& path, bool isCatch);

    // A new scene object (at the scene root) made from the template at the path.
    rt::GameObject* LoadAsset(const std::string& path, bool isCatch);

    // Number of cached resources.
    size_t CachedCount() const { return ht.size(); }

  private:
    struct CachedResource {
        std::type_index type;
        std::shared_ptr<void> value;
        // A picture is held here without keeping it alive.
        std::weak_ptr<void> picture;
    };

    static std::shared_ptr<rt::Sprite> Load(rt::Engine& engine, const std::string& path,
                                            std::type_identity<rt::Sprite>);
    static std::shared_ptr<rt::Font> Load(rt::Engine& engine, const std::string& path,
                                          std::type_identity<rt::Font>);
    static std::shared_ptr<rt::AudioClip> Load(rt::Engine& engine, const std::string& path,
                                               std::type_identity<rt::AudioClip>);
    static std::shared_ptr<TextAsset> Load(rt::Engine& engine, const std::string& path,
                                           std::type_identity<TextAsset>);
    static std::shared_ptr<TemplateAsset> Load(rt::Engine& engine, const std::string& path,
                                               std::type_identity<TemplateAsset>);
    static void ReportMissing(const std::string& path);

    std::unordered_map<std::string, CachedResource> ht;
};

template <class T>
std::shared_ptr<T> ResourcesManager::LoadResource(const std::string& path, bool isCatch) {
    constexpr bool kPicture = std::is_same_v<T, rt::Sprite>;
    const auto found = ht.find(path);
    if (found != ht.end()) {
        if (found->second.type != std::type_index(typeid(T))) return nullptr;
        if constexpr (!kPicture) return std::static_pointer_cast<T>(found->second.value);
        if (auto shown = found->second.picture.lock()) return std::static_pointer_cast<T>(shown);
    }
    std::shared_ptr<T> loaded = Load(GetEngine(), path, std::type_identity<T>{});
    if (!loaded) {
        ReportMissing(path);
        return nullptr;
    }
    if (found != ht.end()) {
        found->second.picture = loaded;
    } else if (isCatch) {
        CachedResource cached{std::type_index(typeid(T)), nullptr, {}};
        if constexpr (kPicture) {
            cached.picture = loaded;
        } else {
            cached.value = loaded;
        }
        ht.emplace(path, std::move(cached));
    }
    return loaded;
}

}  // namespace bingo
