/*
 * Turns resource paths into sprites, fonts, sound clips and text by probing file endings under the
 * asset root and handing the file found to the asset loader or the audio backend. Sprites, fonts
 * and clips follow one course: look in the cache, find the file, load it, report a failure, then
 * store the result even when it is null, so a failed path is not tried again. Text is read from
 * disk on every call.
 */
#include "runtime/core/Resources.h"

#include <fstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sstream>

#include "runtime/core/Backend.h"
#include "runtime/core/Log.h"

namespace rt {

Resources::Resources(AssetLoader* loader, IAudio* audio, std::filesystem::path assetRoot)
    : loader_(loader), audio_(audio), assetRoot_(std::move(assetRoot)) {}

std::optional<std::filesystem::path> Resources::FindFile(
    const std::string& path, std::initializer_list<const char*> endings) const {
    // Resource paths are relative and never climb out of the asset folder.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) {
        return std::nullopt;
    }
    // The order of the endings is the order of preference: with {".svg", ".png", ""}, "a/b.svg"
    // wins over "a/b.png". The ending is appended and replaces nothing, so "ball.v2" is tried as
    // "ball.v2.svg".
    for (const char* ending : endings) {
        std::filesystem::path file = assetRoot_ / (path + ending);
        // With an error code the check does not throw on a file system error; the candidate just
        // counts as absent.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

bool Resources::Exists(const std::string& path) const {
    return FindFile(path, {"", ".svg", ".png", ".ttf", ".ogg", ".wav", ".txt", ".json", ".csv"})
        .has_value();
}

void Resources::ReportMissing(const std::string& kind, const std::string& path) {
    // The kind is part of the key, so one path can be reported once as a picture and once more as
    // a sound.
    if (reported_.insert(kind + ":" + path).second) {
        Log::Error("missing " + kind + " resource: " + path);
    }
}

void Resources::SetSpriteBorder(const std::string& path, float left, float bottom, float right,
                                float top) {
    // Keyed by path alone, so the borders apply to every size of the picture. They are copied when
    // a sprite is loaded; one already cached keeps its old borders.
    borders_[path] = {left, bottom, right, top};
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path, Vec2 size) {
    // The size is cut to whole numbers: 64.2 x 32 and 64.9 x 32 both give "path@64x32" and share
    // the sprite loaded first.
    const std::string key = path + "@" + std::to_string(static_cast<int>(size.x)) + "x" +
                            std::to_string(static_cast<int>(size.y));
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    std::shared_ptr<Sprite> sprite;
    if (auto file = FindFile(path, {".svg", ".png", ""}); file && loader_) {
        if (auto texture = loader_->LoadTexture(*file, size)) {
            sprite = std::make_shared<Sprite>();
            sprite->path = path;
            sprite->texture = texture;
            // Both sides must be positive for the requested size to count; otherwise the texture's
            // own size is used.
            sprite->nativeSize = size.x > 0 && size.y > 0
                                     ? size
                                     : Vec2{static_cast<float>(texture->Width()),
                                            static_cast<float>(texture->Height())};
            if (auto b = borders_.find(path); b != borders_.end()) {
                sprite->borderLeft = b->second[0];
                sprite->borderBottom = b->second[1];
                sprite->borderRight = b->second[2];
                sprite->borderTop = b->second[3];
            }
        }
    }
    if (!sprite) ReportMissing("picture", path);
    sprites_[key] = sprite;
    return sprite;
}

void Resources::ReleaseUnusedPicturesIfAsked() {
    if (!releaseAsked_) return;
    releaseAsked_ = false;
    // A missing picture keeps its empty entry, so it is reported once.
    const size_t released = std::erase_if(sprites_, [](const auto& entry) {
        // A count of one means that only this cache still holds the sprite.
        return entry.second != nullptr && entry.second.use_count() == 1;
    });
#if defined(__GLIBC__)
    // The pixels go back to the system, not only to the allocator's free lists: a picture's
    // pixels are large blocks that the allocator keeps in its heap once it has freed one.
    if (released > 0) malloc_trim(0);
#else
    (void)released;
#endif
}

std::shared_ptr<Font> Resources::LoadFont(const std::string& path) {
    if (auto it = fonts_.find(path); it != fonts_.end()) return it->second;
    std::shared_ptr<Font> font;
    if (auto file = FindFile(path, {".ttf", ".otf", ""}); file && loader_) {
        font = loader_->LoadFont(*file);
    }
    if (!font) ReportMissing("font", path);
    fonts_[path] = font;
    return font;
}

std::shared_ptr<AudioClip> Resources::LoadAudio(const std::string& path) {
    if (auto it = audioClips_.find(path); it != audioClips_.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (auto file = FindFile(path, {".ogg", ".wav", ""}); file && audio_) {
        float length = 0;
        if (auto data = audio_->LoadSamples(file->string(), &length)) {
            clip = std::make_shared<AudioClip>();
            clip->path = path;
            clip->name = std::filesystem::path(path).filename().string();
            clip->length = length;
            clip->data = std::move(data);
        }
    }
    if (!clip) ReportMissing("sound", path);
    audioClips_[path] = clip;
    return clip;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto file = FindFile(path, {"", ".txt", ".json", ".csv"});
    if (!file) {
        ReportMissing("text", path);
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on `text`, not on `in`, so it yields an empty string and not
    // nullopt.
    if (!in && !in.eof()) {
        ReportMissing("text", path);
        return std::nullopt;
    }
    return text.str();
}

}  // namespace rt
