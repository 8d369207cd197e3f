/*
 * Logs sound calls instead of playing them. Each entry takes the game clock's time at the call,
 * and music and stop entries copy the music volume of that moment, so later volume changes leave
 * them as they are.
 */
#include "runtime/headless/HeadlessAudio.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/headless/SoundFileLength.h"

namespace rt {

void HeadlessAudio::PlayMusic(const AudioClip& clip, bool loop) {
    played_.push_back({GetClock().Time(), PlayedSound::Kind::Music, clip.name, musicVolume_, loop});
}

void HeadlessAudio::StopMusic() {
    played_.push_back({GetClock().Time(), PlayedSound::Kind::Stop, "", musicVolume_, false});
}

void HeadlessAudio::PlayEffect(const AudioClip& clip, float volume) {
    played_.push_back({GetClock().Time(), PlayedSound::Kind::Effect, clip.name, volume, false});
}

std::shared_ptr<void> HeadlessAudio::LoadSamples(const std::string& file, float* lengthSeconds) {
    const auto length = SoundFileLength(file);
    // Without a length the handle is null and *lengthSeconds stays untouched.
    if (!length) {
        Log::Error("sound " + file + " is not a sound file this game can play");
        return nullptr;
    }
    // The caller may pass null if it does not want the length.
    if (lengthSeconds) *lengthSeconds = static_cast<float>(*length);
    // Nothing is decoded; the handle only marks the clip as loaded.
    return std::make_shared<std::string>(file);
}

}  // namespace rt
