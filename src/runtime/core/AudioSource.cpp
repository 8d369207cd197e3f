/*
 * Plays a clip as music on the one shared channel when loop_ is set, and otherwise as an effect.
 * The id of the source holding the channel is kept in the Registry, and musicPlaying_ counts only
 * while that id is this source's own. Effects are followed by time alone, through effectsEndAt_.
 * Disabling and destroying both go through Stop.
 */
#include "runtime/core/AudioSource.h"

#include <algorithm>

#include "runtime/core/Clock.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Registry.h"
#include "runtime/core/Scene.h"

namespace rt {
namespace {

// Which source holds the one music channel, so that a source replaced by another does not
// stop (or report) music that is no longer its own.
struct MusicChannel {
    // 0 means that no source holds the channel.
    uint64_t ownerId = 0;
};

uint64_t MusicOwner() {
    const auto* channel = Registry::Global().Find<MusicChannel>();
    return channel ? channel->ownerId : 0;
}

void SetMusicOwner(uint64_t id) {
    Registry::Global().Get<MusicChannel>().ownerId = id;
}

}  // namespace

std::string AudioSource::ClipName() const {
    return clip_ ? clip_->name : std::string();
}

IAudio* AudioSource::Output() const {
    Engine* engine = GetGameObject().GetScene().GetEngine();
    return engine ? &engine->Audio() : nullptr;
}

double AudioSource::Now() const {
    return GetClock().RealtimeSinceStartup();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // An effect gets its volume when it is sent, so only music is adjusted here.
    if (IsPlaying() && loop_) {
        if (IAudio* out = Output()) out->SetMusicVolume(mute_ ? 0.0f : volume_);
    }
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (mute_) Stop();
}

void AudioSource::Play() {
    IAudio* out = Output();
    if (!clip_ || !out || mute_) return;
    if (loop_) {
        out->SetMusicVolume(volume_);
        out->PlayMusic(*clip_, true);
        // The former owner keeps its musicPlaying_ flag, but the changed id makes its Stop leave
        // this music alone.
        SetMusicOwner(Id());
        musicPlaying_ = true;
    } else {
        PlayOneShot(*clip_);
    }
}

void AudioSource::Stop() {
    if (musicPlaying_ && MusicOwner() == Id()) {
        if (IAudio* out = Output()) out->StopMusic();
        SetMusicOwner(0);
    }
    musicPlaying_ = false;
    // IsPlaying turns false at once, even if an effect can still be heard.
    effectsEndAt_ = -1;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    IAudio* out = Output();
    if (!out || mute_) return;
    out->PlayEffect(clip, std::clamp(volume_ * volumeScale, 0.0f, 1.0f));
    // The latest end wins: 3 seconds begun at 10 and 1 second begun at 11 give 13, not 12.
    effectsEndAt_ = std::max(effectsEndAt_, Now() + clip.length);
}

bool AudioSource::IsPlaying() const {
    if (musicPlaying_ && MusicOwner() == Id()) return true;
    return effectsEndAt_ >= 0 && Now() < effectsEndAt_;
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace rt
