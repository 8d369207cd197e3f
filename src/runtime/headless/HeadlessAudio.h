// Sound for runs without a device: what the game plays is written down, with the game time,
// so that tests can hear it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Audio.h"

namespace rt {

struct PlayedSound {
    enum class Kind { Music, Effect, Stop };
    double time = 0;  // game time, seconds
    Kind kind = Kind::Effect;
    std::string clip;  // the clip's name; empty for Stop
    float volume = 1;  // the effect's volume, or the music volume at the time
    bool loop = false;
};

class HeadlessAudio final : public IAudio {
  public:
    void PlayMusic(const AudioClip& clip, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }
    void PlayEffect(const AudioClip& clip, float volume) override;
    // Checks that the file is a sound and reads its length from its headers.
    std::shared_ptr<void> LoadSamples(const std::string& file, float* lengthSeconds) override;

    // Everything played so far, oldest first.
    const std::vector<PlayedSound>& Played() const { return played_; }
    // Forgets what was played (a test's fresh start).
    void ClearPlayed() { played_.clear(); }
    // The music volume last set.
    float MusicVolume() const { return musicVolume_; }

  private:
    std::vector<PlayedSound> played_;
    float musicVolume_ = 1;
};

}  // namespace rt
