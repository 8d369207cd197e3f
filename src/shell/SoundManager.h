// The game's sound player: a looping background music player and a one-shot effect player on
// the manager's own object. A scene component placed at boot.
//
// Switching effects off only silences them (volume 0): OpenEffect stays as it was, so effects
// keep being played, unheard. Switching music off stops it; switching it on again starts it.
#pragma once

#include <string>

#include "common/SingletonComponent.h"
#include "runtime/core/AudioSource.h"

namespace bingo {

class SoundManager : public SingletonComponent<SoundManager> {
  public:
    // Plays "Audio/<name>" as the looping music, unless that clip is already the music.
    void PlayBg(const std::string& audioName);
    // Plays the background music "background" (silent while the music is off).
    void TryPlayBgMusic();
    // Stops the music and forgets its clip.
    void StopBg();
    // Plays "Audio/<name>" once; effects overlap.
    void PlayEffect(const std::string& audioName);
    // Plays the effect when effects are on and the name is not empty.
    void TryPlayEffect(const std::string& audioName);
    // The button sound "click", when effects are on.
    void TryPlayClickEffect();
    // The close-button sound "close_menu", when effects are on.
    void TryPlayCloseEffect();
    // Music on (started if it was off, volume 0.8) or off (stopped, volume 0).
    void SetBgOpenOrClose(bool open);
    // Effect volume 0.8 when on, 0 when off; OpenEffect is not changed.
    void SetEffectOpenOrClose(bool open);

    float BgVolume() const;
    void SetBgVolume(float volume);
    float EffectVolume() const;
    void SetEffectVolume(float volume);
    // Whether the music is switched on.
    bool IsBgMusicPlaying() const { return OpenBg; }

    bool OpenBg = true;
    bool OpenEffect = true;

  protected:
    void OnSingletonAwake() override;

  private:
    rt::Ref<rt::AudioSource> m_bgSound;
    rt::Ref<rt::AudioSource> m_effectSound;
};

}  // namespace bingo
