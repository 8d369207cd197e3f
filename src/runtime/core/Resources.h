// Loading by resource path ("Dynamic/Ball/ball_b", "Audio/click", "fonts/Display") from the
// asset folder, with a cache. A missing resource is logged once and yields nullptr; callers
// carry on without it.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "runtime/core/Audio.h"
#include "runtime/core/Math.h"
#include "runtime/core/Renderer.h"

namespace rt {

class AssetLoader;
class IAudio;

// A picture ready to draw: a texture and its size in reference pixels.
struct Sprite {
    std::string path;
    std::shared_ptr<Texture> texture;
    Vec2 nativeSize;
    // Nine-slice borders in reference pixels (left, bottom, right, top); zero when unsliced.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};

class Resources {
  public:
    Resources(AssetLoader* loader, IAudio* audio, std::filesystem::path assetRoot);

    // A picture: "<path>.svg" (rasterised at `size` when given, else its own size) or
    // "<path>.png". Sprites are cached per path and size.
    std::shared_ptr<Sprite> LoadSprite(const std::string& path, Vec2 size = {});
    std::shared_ptr<Font> LoadFont(const std::string& path);
    // A sound: "<path>.ogg" or "<path>.wav".
    std::shared_ptr<AudioClip> LoadAudio(const std::string& path);
    // A text asset: "<path>", "<path>.txt", "<path>.json" or "<path>.csv".
    std::optional<std::string> LoadText(const std::string& path);

    // Asks for the pictures nobody holds any more to be let go at the end of this frame, once
    // its objects are destroyed and it is drawn (a screen that leaves gives back what only it
    // showed); a picture asked for again is loaded again.
    void ReleaseUnusedPicturesSoon() { releaseAsked_ = true; }
    // Lets them go if that was asked; the engine calls it at the end of each frame.
    void ReleaseUnusedPicturesIfAsked();

    bool Exists(const std::string& path) const;
    const std::filesystem::path& AssetRoot() const { return assetRoot_; }

    // Sets the nine-slice borders of a picture, as an art import setting would.
    void SetSpriteBorder(const std::string& path, float left, float bottom, float right, float top);

  private:
    std::optional<std::filesystem::path> FindFile(const std::string& path,
                                                  std::initializer_list<const char*> endings) const;
    void ReportMissing(const std::string& kind, const std::string& path);

    AssetLoader* loader_;
    IAudio* audio_;
    std::filesystem::path assetRoot_;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
    std::unordered_map<std::string, std::shared_ptr<Font>> fonts_;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> audioClips_;
    std::unordered_map<std::string, std::array<float, 4>> borders_;
    std::set<std::string> reported_;
    bool releaseAsked_ = false;
};

}  // namespace rt
