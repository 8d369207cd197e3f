/*
 * Plays music and effects through two audio sources that the manager adds to its own object when
 * it awakes. Clips are loaded by name from the engine's resources under a common prefix. The Try
 * methods for effects check OpenEffect and then call PlayEffect, which does not check it. Without
 * its source, a play or volume call does nothing and a volume reads as 0.
 */
#include "shell/SoundManager.h"

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Resources.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

// Shared by music and effects as their switched-on volume.
constexpr float kOpenVolume = 0.8f;

std::shared_ptr<rt::AudioClip> LoadClip(rt::Engine& engine, const std::string& audioName) {
    return engine.GetResources().LoadAudio(SysDefine::AudioResPrefix + audioName);
}

}  // namespace

void SoundManager::OnSingletonAwake() {
    rt::GameObject& object = GetGameObject();
    auto& bg = object.AddComponent<rt::AudioSource>();
    bg.SetLoop(true);
    m_bgSound = rt::Ref<rt::AudioSource>(&bg);
    m_effectSound = rt::Ref<rt::AudioSource>(&object.AddComponent<rt::AudioSource>());
}

void SoundManager::PlayBg(const std::string& audioName) {
    rt::AudioSource* bg = m_bgSound.Get();
    // Asking for the current music again returns here, so it does not restart from the beginning.
    if (!bg || (bg->Clip() && bg->ClipName() == audioName)) return;
    std::shared_ptr<rt::AudioClip> clip = LoadClip(GetEngine(), audioName);
    // Checked before the source is touched: a clip that cannot be loaded leaves the present music
    // playing.
    if (!clip) return;
    bg->SetClip(std::move(clip));
    bg->Play();
}

void SoundManager::TryPlayBgMusic() {
    PlayBg(SysDefine::Audio_BgMusic);
}

void SoundManager::StopBg() {
    if (rt::AudioSource* bg = m_bgSound.Get()) {
        bg->Stop();
        // Without this the guard in PlayBg would take the stopped clip for the current music, and
        // switching the music back on would stay silent.
        bg->SetClip(nullptr);
    }
}

void SoundManager::PlayEffect(const std::string& audioName) {
    rt::AudioSource* effect = m_effectSound.Get();
    if (!effect) return;
    if (std::shared_ptr<rt::AudioClip> clip = LoadClip(GetEngine(), audioName)) {
        effect->PlayOneShot(*clip);
    }
}

void SoundManager::TryPlayEffect(const std::string& audioName) {
    if (OpenEffect && !audioName.empty()) PlayEffect(audioName);
}

void SoundManager::TryPlayClickEffect() {
    if (OpenEffect) PlayEffect(SysDefine::Audio_Click);
}

void SoundManager::TryPlayCloseEffect() {
    if (OpenEffect) PlayEffect(SysDefine::Audio_Close);
}

void SoundManager::SetBgOpenOrClose(bool open) {
    if (open) {
        // Reads OpenBg before it is updated below; set first, it would keep the music from ever
        // starting here. When the music is already on, just the volume is set. Switching on starts
        // the standard background music, whatever PlayBg had been playing before.
        if (!OpenBg) TryPlayBgMusic();
        SetBgVolume(kOpenVolume);
        OpenBg = true;
    } else {
        StopBg();
        // Keeps the music unheard if PlayBg is called while it is switched off, since PlayBg does
        // not check OpenBg.
        SetBgVolume(0);
        OpenBg = false;
    }
}

void SoundManager::SetEffectOpenOrClose(bool open) {
    SetEffectVolume(open ? kOpenVolume : 0);
}

float SoundManager::BgVolume() const {
    const rt::AudioSource* bg = m_bgSound.Get();
    return bg ? bg->Volume() : 0;
}

void SoundManager::SetBgVolume(float volume) {
    if (rt::AudioSource* bg = m_bgSound.Get()) bg->SetVolume(volume);
}

float SoundManager::EffectVolume() const {
    const rt::AudioSource* effect = m_effectSound.Get();
    return effect ? effect->Volume() : 0;
}

void SoundManager::SetEffectVolume(float volume) {
    if (rt::AudioSource* effect = m_effectSound.Get()) effect->SetVolume(volume);
}

}  // namespace bingo
