/*
 * Drives a real SoundManager component on a live engine and judges it by what reaches the backend.
 * The backend keeps a list of plays and stops in call order, so a test can tell a restart from a
 * mere volume change. Clips are looked up in a temporary folder made for each test, and a name
 * without a file there is a missing clip.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "shell/SoundManager.h"
#include "support/NullBackend.h"
#include "support/ResetTest.h"

namespace {

namespace fs = std::filesystem;
using bingo::SoundManager;
using Played = std::vector<std::string>;

// Every sound file it is asked for can be "decoded".
class HearingBackend : public testsupport::NullBackend {
  public:
    // A non-null result stands for loaded samples, and the length goes back through the pointer.
    std::shared_ptr<void> LoadSamples(const std::string&, float* length) override {
        *length = 0.5f;
        return std::make_shared<int>(0);
    }
};

class SoundManagerTest : public testsupport::ResetTest {
  protected:
    void SetUp() override {
        ResetTest::SetUp();
        // Tests run in parallel processes: the process id keeps their folders apart.
        assets = fs::temp_directory_path() / ("bingo-sound-" + std::to_string(::getpid()));
        fs::create_directories(assets / "Audio");
        // The files need only exist, as the backend never reads them. Any other name, such as
        // "missing", has no file.
        for (const char* name : {"background", "click", "close_menu", "bingo"}) {
            std::ofstream(assets / "Audio" / (std::string(name) + ".wav")) << "RIFF";
        }
        engine = std::make_unique<rt::Engine>(backend, assets);
        sound = &engine->GetScene().CreateObject("SoundManager").AddComponent<SoundManager>();
    }
    void TearDown() override {
        // The engine is torn down before the folder it was given as its assets is deleted.
        engine.reset();
        fs::remove_all(assets);
        ResetTest::TearDown();
    }

    fs::path assets;
    // Declared before the engine, which uses it, so it is destroyed after the engine.
    HearingBackend backend;
    std::unique_ptr<rt::Engine> engine;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, RegistersItselfAndStartsSilent) {
    EXPECT_EQ(SoundManager::Instance(), sound);
    EXPECT_TRUE(sound->OpenBg);
    EXPECT_TRUE(sound->OpenEffect);
    EXPECT_TRUE(backend.played.empty()) << "the music does not start by itself";
}

TEST_F(SoundManagerTest, TheSameMusicIsNotRestartedAndAMissingClipIsSkipped) {
    sound->TryPlayBgMusic();
    sound->PlayBg("background");
    // A missing clip leaves the current music running: neither a stop nor a second start is
    // recorded.
    sound->PlayBg("no_such_music");
    EXPECT_EQ(backend.played, Played{"music:background"});
    sound->StopBg();
    sound->TryPlayBgMusic();
    EXPECT_EQ(backend.played, (Played{"music:background", "music-stop", "music:background"}));
}

TEST_F(SoundManagerTest, SwitchingMusicOnWhenItIsOnOnlySetsTheVolume) {
    sound->TryPlayBgMusic();
    // 0.3 is a value that switching on must overwrite with 0.8, without starting the track again.
    sound->SetBgVolume(0.3f);
    sound->SetBgOpenOrClose(true);
    EXPECT_EQ(backend.played, Played{"music:background"});
    EXPECT_FLOAT_EQ(sound->BgVolume(), 0.8f);
}

TEST_F(SoundManagerTest, SwitchingMusicOffStopsItAndOnStartsItAgain) {
    sound->TryPlayBgMusic();
    sound->SetBgOpenOrClose(false);
    EXPECT_FALSE(sound->IsBgMusicPlaying());
    EXPECT_FLOAT_EQ(sound->BgVolume(), 0);
    // The music now runs at volume 0, so switching on just raises the volume. That is why the list
    // ends with one second start, not two.
    sound->TryPlayBgMusic();  // plays, silently, as the lobby asks for it
    sound->SetBgOpenOrClose(true);
    EXPECT_TRUE(sound->IsBgMusicPlaying());
    EXPECT_FLOAT_EQ(sound->BgVolume(), 0.8f);
    EXPECT_EQ(backend.played, (Played{"music:background", "music-stop", "music:background"}));
}

TEST_F(SoundManagerTest, SilencedEffectsKeepOpenEffectAndStillPlay) {
    sound->SetEffectOpenOrClose(false);
    // Silencing works through the volume, not the flag, so the click below still reaches the
    // backend.
    EXPECT_TRUE(sound->OpenEffect);
    EXPECT_FLOAT_EQ(sound->EffectVolume(), 0);
    sound->TryPlayClickEffect();
    EXPECT_EQ(backend.played, Played{"click"});
    sound->SetEffectOpenOrClose(true);
    EXPECT_FLOAT_EQ(sound->EffectVolume(), 0.8f);
}

TEST_F(SoundManagerTest, EffectsFollowOpenEffectAndSkipEmptyNames) {
    sound->TryPlayEffect("bingo");
    sound->TryPlayEffect("");
    sound->TryPlayCloseEffect();
    sound->PlayEffect("bingo");
    sound->PlayEffect("missing");
    // Clearing the flag blocks all three Try calls below. The list therefore holds TryPlayEffect,
    // TryPlayCloseEffect and PlayEffect from before it; the empty and the missing name add
    // nothing.
    sound->OpenEffect = false;
    sound->TryPlayEffect("bingo");
    sound->TryPlayClickEffect();
    sound->TryPlayCloseEffect();
    EXPECT_EQ(backend.played, (Played{"bingo", "close_menu", "bingo"}));
}

}  // namespace
