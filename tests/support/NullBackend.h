// A backend with nothing behind it: no drawing, no sound, no pictures. Runtime tests run the
// engine's frames on it.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/Backend.h"

namespace testsupport {

// One object plays all four parts: Audio, Platform and Loader hand out the object itself. Those
// three bases are inherited privately, so outside code gets them as interfaces through these
// accessors. Sounds and links are written down instead of carried out, for a test to check.
class NullBackend : public rt::Backend, rt::IAudio, rt::IPlatform, rt::AssetLoader {
  public:
    void PollEvents(rt::Engine&) override {}
    rt::IRenderer* Renderer() override { return nullptr; }
    void Present() override {}
    rt::IAudio& Audio() override { return *this; }
    rt::IPlatform& Platform() override { return *this; }
    rt::AssetLoader& Loader() override { return *this; }

    // Music and effects share one list, which keeps their order. The prefix tells them apart: a
    // clip "Theme" is "music:Theme" as music and "Theme" as an effect.
    void PlayMusic(const rt::AudioClip& clip, bool) override {
        played.push_back("music:" + clip.name);
    }
    void StopMusic() override { played.push_back("music-stop"); }
    void SetMusicVolume(float) override {}
    void PlayEffect(const rt::AudioClip& clip, float) override { played.push_back(clip.name); }
    // Leaves the float unwritten, so the caller keeps the value it had there.
    std::shared_ptr<void> LoadSamples(const std::string&, float*) override { return nullptr; }

    std::string DeviceModel() const override { return "test-model"; }
    std::string DeviceName() const override { return "test-device"; }
    std::string Version() const override { return "0.0.0"; }
    std::string ProductName() const override { return "test"; }
    // Reports success although nothing opens, so callers take their normal path.
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }

    std::shared_ptr<rt::Texture> LoadTexture(const std::filesystem::path&, rt::Vec2) override {
        return nullptr;
    }
    std::shared_ptr<rt::Font> LoadFont(const std::filesystem::path&) override { return nullptr; }

    std::vector<std::string> played;
    std::vector<std::string> opened;
};

}  // namespace testsupport
