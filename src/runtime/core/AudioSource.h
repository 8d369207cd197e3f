// A sound player on a scene object, over the engine's audio output. A looping source plays on
// the one music channel (a new looping source replaces the music that played before); any
// other source plays effects, which overlap freely.
#pragma once

#include <memory>
#include <string>

#include "runtime/core/Audio.h"
#include "runtime/core/Behaviour.h"

namespace rt {

class AudioSource : public Behaviour {
  public:
    // The clip that Play() plays; nullptr plays nothing.
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // The resource name of the clip ("click"), empty without one.
    std::string ClipName() const;

    // A looping source plays its clip as music until stopped.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Volume 0..1; a playing music source follows the change at once.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    // A muted source plays nothing (and a muted music source stops its music).
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    // Plays the clip from its start: as music when looping, else as an effect.
    void Play();
    // Stops this source's music; an effect already sent to the output plays to its end.
    void Stop();
    // Plays a clip once as an effect, at this source's volume times the scale; the source's
    // own clip is untouched.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    // True while the music plays, or until the last effect's length has passed.
    bool IsPlaying() const;

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    IAudio* Output() const;
    double Now() const;

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool musicPlaying_ = false;
    double effectsEndAt_ = -1;
};

}  // namespace rt
