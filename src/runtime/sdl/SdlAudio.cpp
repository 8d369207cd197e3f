/*
 * Plays music and effects through one SDL_mixer device that is opened with the SdlAudio object.
 * LoadSamples makes the sound that a clip carries, and PlayMusic and PlayEffect get it back from
 * the clip's data. The mixer is shared between SdlAudio and its sounds, so the device closes when
 * the last of them goes. Without a device, loading still gives a sound and the playing calls
 * return without effect.
 */
#include "runtime/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/Log.h"

namespace rt {

// The open mixer; sounds keep it alive so none is freed after the device is closed.
struct SdlAudio::Mixer {
    bool open = false;
    int frequency = 0;
    int channels = 0;
    int bytesPerFrame = 0;

    Mixer() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("no sound: ") + SDL_GetError());
            return;
        }
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Log::Warning(std::string("no sound device: ") + Mix_GetError());
            return;
        }
        open = true;
        Uint16 format = 0;
        // The device may have opened with other values than those requested, and LoadSamples needs
        // the real ones to work out lengths.
        Mix_QuerySpec(&frequency, &format, &channels);
        // For 16-bit stereo this is 16 / 8 * 2 = 4 bytes.
        bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
        Mix_AllocateChannels(kEffectChannels);
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() {
        if (open) {
            Mix_HaltMusic();
            Mix_HaltChannel(-1);
            Mix_CloseAudio();
        }
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // SDL as a whole is shut down only when no other subsystem, such as video, is still
        // running.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
};

namespace {

// One loaded sound: its samples for effects, and the file streamed when it plays as music.
struct SdlSound {
    // Released after the destructor's body has run, so the music and chunk are freed while the
    // mixer is still open.
    std::shared_ptr<void> mixer;
    std::string file;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    // Remembers a failed load, so the file is not tried and the error not logged again at each
    // PlayMusic.
    bool musicFailed = false;

    SdlSound() = default;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;
    ~SdlSound() {
        if (music) Mix_FreeMusic(music);
        if (chunk) Mix_FreeChunk(chunk);
    }
};

// The cast is unchecked: clip.data must be empty or come from LoadSamples.
SdlSound* SoundOf(const AudioClip& clip) {
    return static_cast<SdlSound*>(clip.data.get());
}

// Maps 0 to 1 onto SDL_mixer's 0 to 128: 0.5 becomes 64, and values outside the range are clamped.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio() : mixer_(std::make_shared<Mixer>()) {}

SdlAudio::~SdlAudio() = default;

bool SdlAudio::HasDevice() const {
    return mixer_->open;
}

void SdlAudio::PlayMusic(const AudioClip& clip, bool loop) {
    SdlSound* sound = SoundOf(clip);
    if (!mixer_->open || !sound) return;
    // The music stream is opened on first play, so clips used purely as effects never open one.
    if (!sound->music && !sound->musicFailed) {
        sound->music = Mix_LoadMUS(sound->file.c_str());
        if (!sound->music) {
            sound->musicFailed = true;
            Log::Error("music " + sound->file + " cannot be played: " + Mix_GetError());
        }
    }
    // For SDL_mixer -1 repeats without end and 0 plays once.
    if (sound->music) Mix_PlayMusic(sound->music, loop ? -1 : 0);
}

void SdlAudio::StopMusic() {
    if (mixer_->open) Mix_HaltMusic();
}

void SdlAudio::SetMusicVolume(float volume) {
    if (mixer_->open) Mix_VolumeMusic(MixVolume(volume));
}

void SdlAudio::PlayEffect(const AudioClip& clip, float volume) {
    SdlSound* sound = SoundOf(clip);
    if (!mixer_->open || !sound || !sound->chunk) return;
    // A free channel, or the one playing longest when all are busy; its volume is set before
    // the sound starts, so overlapping plays of one sound keep their own volumes.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) channel = Mix_GroupOldest(-1);
    if (channel < 0) return;
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, sound->chunk, 0);
}

std::shared_ptr<void> SdlAudio::LoadSamples(const std::string& file, float* lengthSeconds) {
    auto sound = std::make_shared<SdlSound>();
    sound->mixer = mixer_;
    sound->file = file;
    // Set first, so the length reads 0 on the silent and failing paths too.
    if (lengthSeconds) *lengthSeconds = 0;
    if (!mixer_->open) return sound;  // silent, but the clip exists for the game
    sound->chunk = Mix_LoadWAV(file.c_str());
    if (!sound->chunk) {
        Log::Error("sound " + file + " cannot be read: " + Mix_GetError());
        return nullptr;
    }
    // The loaded chunk is already in the device's format, so bytes convert directly to time: at
    // 44100 Hz and 4 bytes per frame, 176400 bytes last one second.
    if (lengthSeconds && mixer_->frequency > 0 && mixer_->bytesPerFrame > 0) {
        *lengthSeconds = static_cast<float>(sound->chunk->alen) /
                         static_cast<float>(mixer_->frequency * mixer_->bytesPerFrame);
    }
    return sound;
}

}  // namespace rt
