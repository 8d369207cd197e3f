// Sound output: one looping music player and one-shot effects. The headless backend records
// what was played instead of playing it.
#pragma once

#include <memory>
#include <string>

namespace rt {

// A loaded sound; the backend keeps its samples behind `data`.
struct AudioClip {
    std::string name;  // the resource name, e.g. "click"
    std::string path;  // the resource path, e.g. "Audio/click"
    float length = 0;  // seconds
    std::shared_ptr<void> data;
};

class IAudio {
  public:
    virtual ~IAudio() = default;
    virtual void PlayMusic(const AudioClip& clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;  // 0..1
    virtual void PlayEffect(const AudioClip& clip, float volume) = 0;
    // Loads a sound file; nullptr when it cannot be read.
    virtual std::shared_ptr<void> LoadSamples(const std::string& file, float* lengthSeconds) = 0;
};

}  // namespace rt
