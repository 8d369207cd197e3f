/*
 * Drives AudioSource components through a headless engine and checks what the recording audio
 * backend noted down instead of sound. The fixture writes small sound files, starts the runner and
 * then borrows its engine; the tests load clips, call the sources and let game time pass with
 * Wait(). What was heard is read back from one list of PlayedSound entries, in call order, so both
 * the entry count and the last entry serve as evidence.
 */
#include "runtime/core/AudioSource.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Scene.h"
#include "support/HeadlessFixture.h"

namespace headlesstest {
namespace {

using Kind = rt::PlayedSound::Kind;

class RecordedSoundTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The lengths matter to the tests below: 2.0 s for the music, 0.5 s for the click.
        WriteFile(assetRoot_ / "Audio" / "bgm_lobby.wav", MakeWav(8000, 1, 2.0));
        WriteFile(assetRoot_ / "Audio" / "click.wav", MakeWav(8000, 2, 0.5));
        WriteFile(assetRoot_ / "Audio" / "broken.wav", "RIFF, but not really");
        // The files have to exist before this, and the engine pointer is fetched only afterwards.
        Start();
        engine_ = &runner_->GetEngine();
    }
    std::shared_ptr<rt::AudioClip> Clip(const std::string& path) {
        return engine_->GetResources().LoadAudio(path);
    }
    rt::AudioSource& Source(const std::string& name, bool loop) {
        auto& source = engine_->GetScene().CreateObject(name).AddComponent<rt::AudioSource>();
        source.SetLoop(loop);
        return source;
    }
    const std::vector<rt::PlayedSound>& Played() {
        return runner_->Backend().RecordedAudio().Played();
    }

    // Borrowed from runner_; not deleted here.
    rt::Engine* engine_ = nullptr;
};

TEST_F(RecordedSoundTest, ClipsKnowTheirNameAndLengthWithoutBeingDecoded) {
    const auto click = Clip("Audio/click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name, "click");
    EXPECT_FLOAT_EQ(click->length, 0.5f);
    EXPECT_FLOAT_EQ(Clip("Audio/bgm_lobby")->length, 2.0f);

    // A file that is present but unreadable and a file that is absent both give null, each with
    // its own log line.
    EXPECT_EQ(Clip("Audio/broken"), nullptr);
    EXPECT_TRUE(Logged("Audio/broken"));
    EXPECT_EQ(Clip("Audio/nothing"), nullptr);
    EXPECT_TRUE(Logged("missing sound resource: Audio/nothing"));
}

TEST_F(RecordedSoundTest, MusicLoopsOnOneChannelAndEffectsOverlapWithGameTimes) {
    rt::AudioSource& music = Source("Music", true);
    rt::AudioSource& effects = Source("Effects", false);
    music.SetClip(Clip("Audio/bgm_lobby"));
    music.SetVolume(0.4f);
    music.Play();
    runner_->Wait(0.25);
    effects.PlayOneShot(*Clip("Audio/click"));
    // Set between the two shots: the first stays recorded at 1.0, the second gets source volume
    // times shot volume, 0.5 * 0.5 = 0.25.
    effects.SetVolume(0.5f);
    effects.PlayOneShot(*Clip("Audio/click"), 0.5f);
    runner_->Wait(0.25);
    music.Stop();

    // Fatal on a mismatch, because the lines below index up to entry 3.
    ASSERT_EQ(Played().size(), 4u);
    EXPECT_EQ(Played()[0].kind, Kind::Music);
    EXPECT_EQ(Played()[0].clip, "bgm_lobby");
    EXPECT_TRUE(Played()[0].loop);
    EXPECT_FLOAT_EQ(Played()[0].volume, 0.4f);
    EXPECT_EQ(Played()[1].kind, Kind::Effect);
    EXPECT_NEAR(Played()[1].time, 0.25, 1e-9);
    EXPECT_FLOAT_EQ(Played()[1].volume, 1.0f);
    EXPECT_FLOAT_EQ(Played()[2].volume, 0.25f);
    EXPECT_EQ(Played()[3].kind, Kind::Stop);
    EXPECT_NEAR(Played()[3].time, 0.5, 1e-9);
}

TEST_F(RecordedSoundTest, IsPlayingFollowsTheMusicChannelAndTheEffectLength) {
    rt::AudioSource& lobby = Source("Lobby", true);
    rt::AudioSource& round = Source("Round", true);
    rt::AudioSource& effects = Source("Effects", false);
    lobby.SetClip(Clip("Audio/bgm_lobby"));
    round.SetClip(Clip("Audio/bgm_lobby"));
    lobby.Play();
    EXPECT_TRUE(lobby.IsPlaying());
    round.Play();  // takes the music channel over
    EXPECT_FALSE(lobby.IsPlaying());
    lobby.Stop();  // no longer its music: nothing is stopped
    EXPECT_EQ(Played().back().kind, Kind::Music);
    EXPECT_TRUE(round.IsPlaying());

    effects.SetClip(Clip("Audio/click"));
    effects.Play();
    EXPECT_EQ(effects.ClipName(), "click");
    // The click lasts 0.5 s: still playing at 0.4, over at 0.4 + 0.2 = 0.6.
    runner_->Wait(0.4);
    EXPECT_TRUE(effects.IsPlaying());
    runner_->Wait(0.2);
    EXPECT_FALSE(effects.IsPlaying());

    // A source that goes inactive stops its music, as a closed panel's music would.
    round.GetGameObject().SetActive(false);
    EXPECT_EQ(Played().back().kind, Kind::Stop);
    EXPECT_FALSE(round.IsPlaying());
}

TEST_F(RecordedSoundTest, AMutedSourcePlaysNothing) {
    rt::AudioSource& music = Source("Music", true);
    music.SetClip(Clip("Audio/bgm_lobby"));
    music.Play();
    music.SetMute(true);
    EXPECT_EQ(Played().back().kind, Kind::Stop);
    // Counted after the mute has added its Stop entry, so any growth from here on would come from
    // the two muted calls.
    const size_t before = Played().size();
    music.Play();
    music.PlayOneShot(*Clip("Audio/click"));
    EXPECT_EQ(Played().size(), before);
    EXPECT_FALSE(music.IsPlaying());
}

}  // namespace
}  // namespace headlesstest
