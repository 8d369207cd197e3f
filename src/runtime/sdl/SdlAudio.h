// Sound through SDL_mixer: music on the mixer's music stream (looping), effects on the mixing
// channels so that they overlap. Without an audio device the game runs silently.
#pragma once

#include <memory>
#include <string>

#include "runtime/core/Audio.h"

namespace rt {

class SdlAudio final : public IAudio {
  public:
    SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void PlayMusic(const AudioClip& clip, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(const AudioClip& clip, float volume) override;
    std::shared_ptr<void> LoadSamples(const std::string& file, float* lengthSeconds) override;

    // True when an audio device was opened.
    bool HasDevice() const;

    static constexpr int kEffectChannels = 16;

  private:
    struct Mixer;
    std::shared_ptr<Mixer> mixer_;
};

}  // namespace rt
