// The settings dialog from the top bar: opening it stores nothing, each switch and the four
// call speeds are stored at once and survive a restart, the music stops and starts, and the
// feedback mail's address keeps odd device names inside its subject.
#include <array>
#include <fstream>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "engine/GameManager.h"
#include "lobby/LobbyFixture.h"
#include "record/RecordManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/PrefStore.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/Toggle.h"
#include "shell/CallSpeedChoice.h"
#include "shell/SettingPanel.h"
#include "shell/SoundManager.h"

namespace {

using bingo::RecordManager;
using bingo::SettingPanel;
using lobbytest::LobbyTest;
using Names = std::vector<std::string>;

// Ends in a slash, so the name of an object inside the dialog can be appended directly: "Close"
// becomes "SettingPanel(Clone)/Content/Close".
constexpr const char* kDialog = "SettingPanel(Clone)/Content/";

class SettingsTest : public LobbyTest {
  protected:
    // Expects the lobby alone in front and leaves the dialog ready for taps. The ASSERT ends this
    // helper and not the test, so a dialog that did not open shows up again in the checks that
    // follow.
    void Open() {
        TapPath("TopBar(Clone)/Content/Setting");
        runner->Wait(0.6);  // input comes on when the slide-in ends
        ASSERT_EQ(Panels(), (Names{"Lobby", "Setting"}));
    }
    void Close() {
        TapPath(std::string(kDialog) + "Close");
        // The dialog leaves the stack once its way out is over, so the stack is read after the
        // wait.
        runner->Wait(0.6);
        ASSERT_EQ(Panels(), Names{"Lobby"});
    }
    void Tap(const std::string& inDialog) { TapPath(kDialog + inDialog); }
    SettingPanel& Dialog() { return *Find<SettingPanel>(); }
    // Reads the value the toggle holds, while Shown reads what the player sees of it. The tests
    // ask both, because a toggle could change without its picture following. An object that is not
    // found counts as off.
    bool On(const std::string& inDialog) {
        rt::GameObject* object = Find<SettingPanel>()->GetGameObject().Find("Content/" + inDialog);
        return object && object->GetComponent<rt::Toggle>()->IsOn();
    }
    bool Shown(const std::string& inDialog) {
        rt::GameObject* object = Find<SettingPanel>()->GetGameObject().Find("Content/" + inDialog);
        // Asks the whole chain of parents, so an object that is active itself but lies under an
        // inactive one is not shown.
        return object && object->ActiveInHierarchy();
    }
    // A value of the preference file as it is on disk now.
    nlohmann::json OnDisk(const std::string& key, const char* type = "int") const {
        // The file is opened and parsed again on each call, so the answer is what a new start
        // would read and not what the running game holds in memory. A missing key gives null,
        // which is unequal to 0.
        std::ifstream in(dataDir / "Preferences.json");
        return nlohmann::json::parse(in)["values"][key][type];
    }
    // The index runs from 0, the slowest, to 3, the fastest.
    static std::string Speed(size_t i) { return "CallSpeed/Speed_" + std::to_string(i); }
};

TEST_F(SettingsTest, OpeningTheDialogShowsTheStoredSettingsAndStoresNothing) {
    LaunchToLobby();
    RecordManager& record = RecordManager::Instance();
    // An interval that is none of the four speeds shows the slowest, and stays as it is.
    record.SetHatchIntervalTime(2.5f);
    record.SetOpenSound(false);
    record.SetOpenNotification(false);
    // Taken after the three settings are made and before the dialog opens, so any difference found
    // later comes from the dialog.
    const nlohmann::json before = rt::Prefs().ToJson();

    Open();
    EXPECT_EQ(TakeEffects(), Names{"click"}) << "only the gear's own click";
    EXPECT_TRUE(On("Switches/Music/Switch"));
    EXPECT_FALSE(On("Switches/Sound/Switch"));
    EXPECT_FALSE(On("Switches/Notification/Switch"));
    EXPECT_TRUE(Shown("Switches/Music/Switch/On"));
    EXPECT_FALSE(Shown("Switches/Sound/Switch/On"));
    EXPECT_TRUE(Shown("Switches/Sound/Switch/Off"));
    // The first place is the speed of 4 seconds, on which the dialog falls back for an interval it
    // does not know.
    const std::array<bool, 4> expected{true, false, false, false};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(On(Speed(i)), expected[i]);
        EXPECT_EQ(Shown(Speed(i) + "/Checked"), expected[i]) << "the frame of the chosen speed";
        EXPECT_EQ(Shown("CallSpeed/Meaning_" + std::to_string(i)), expected[i]);
    }
    // Setting the toggles to the stored values must not count as the player's choice; if it did,
    // the interval of 2.5 would be written over here.
    EXPECT_EQ(rt::Prefs().ToJson(), before);
    EXPECT_FLOAT_EQ(record.HatchIntervalTime(), 2.5f);

    // The player's id with two leading zeros, and the version.
    EXPECT_EQ(Dialog().uiText_userId->GetText(), "00" + record.UserId());
    EXPECT_EQ(Dialog().uiText_version->GetText(),
              std::string("v").append(runner->GetEngine().Platform().Version()));

    Close();
    EXPECT_EQ(rt::Prefs().ToJson(), before);
}

TEST_F(SettingsTest, EachOfTheFourSpeedsIsStoredWhenChosen) {
    LaunchToLobby();
    Open();
    // The interval is 4 minus the index: speed 0 calls every 4 seconds and speed 3 every second.
    const std::array<float, 4> intervals{4, 3, 2, 1};
    // No entry repeats the one before, so each tap is a real change. The last one leaves speed 1
    // on for the check after the loop.
    for (size_t chosen : {3u, 0u, 2u, 1u}) {
        SCOPED_TRACE(chosen);
        TakeEffects();
        Tap(Speed(chosen));
        EXPECT_FLOAT_EQ(RecordManager::Instance().HatchIntervalTime(), intervals[chosen]);
        EXPECT_EQ(TakeEffects(), Names{"click"});
        // One frame is enough for the stored value to reach the disk, which the check on the file
        // below depends on.
        runner->Step();
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(On(Speed(i)), i == chosen);
            EXPECT_EQ(Shown(Speed(i) + "/Checked"), i == chosen);
        }
        // On disk by the next frame, even if the game is killed with the dialog open.
        EXPECT_FLOAT_EQ(OnDisk("Option_HatchIntervalTime", "float").get<float>(),
                        intervals[chosen]);
    }
    // The chosen speed again: it stays on and nothing is heard.
    Tap(Speed(1));
    EXPECT_TRUE(On(Speed(1)));
    // The effects were taken inside the loop after the last change, so the empty list speaks for
    // the repeated tap alone.
    EXPECT_TRUE(TakeEffects().empty());
}

TEST_F(SettingsTest, TheNextRoundCallsItsBallsAtTheChosenSpeed) {
    // The two ends of the range, each in a launch of its own that Quit closes at the end of the
    // turn.
    for (const auto& [speed, seconds] : {std::pair{0u, 4.0}, std::pair{3u, 1.0}}) {
        SCOPED_TRACE(seconds);
        LaunchToLobby();
        Open();
        Tap(Speed(speed));
        Close();
        IntoARoundOnStageOne();
        ASSERT_EQ(Panels(), Names{"Game"});
        // Counts the balls called so far. It is asked again on each poll, so the two waits below
        // notice the calls as they come.
        auto drawn = [] { return bingo::GameManager::Instance().m_outBall.size(); };
        ASSERT_TRUE(RunUntil([&] { return drawn() == 1; }, 20.0));
        // Timing starts with the first ball, not with the round, so whatever comes before that
        // ball does not enter the measurement.
        const double first = GameTime();
        ASSERT_TRUE(RunUntil([&] { return drawn() == 2; }, 6.0));
        // The tolerance of 1.5/60 is 0.025 s. It allows for noticing a call a frame late, yet the
        // neighbouring speeds, a full second apart, cannot be confused.
        EXPECT_NEAR(GameTime() - first, seconds, 1.5 / 60);
        Quit();
    }
}

TEST_F(SettingsTest, EverySettingSurvivesARestart) {
    LaunchToLobby();
    Open();
    // All three switches start on, so one tap each turns them off, which the file shows as 0.
    Tap("Switches/Music/Switch");
    Tap("Switches/Sound/Switch");
    Tap("Switches/Notification/Switch");
    Tap(Speed(3));
    // Lets the changes reach the disk before the file is read. The dialog is still open, so
    // closing it is not what stores them.
    runner->Step();
    EXPECT_EQ(OnDisk("Option_OpenMusic"), 0);
    EXPECT_EQ(OnDisk("Option_OpenSound"), 0);
    EXPECT_EQ(OnDisk("Option_OpenNotification"), 0);
    Close();
    Quit();

    Launch();
    ASSERT_TRUE(RunUntil([&] { return Panels() == Names{"Lobby"}; }, 8.0));
    runner->Step();
    // Asked for after the second launch, so the values are those the new run has loaded.
    RecordManager& record = RecordManager::Instance();
    EXPECT_FALSE(record.OpenMusic());
    EXPECT_FALSE(record.OpenSound());
    EXPECT_FALSE(record.OpenNotification());
    EXPECT_FLOAT_EQ(record.HatchIntervalTime(), 1.0f);
    // Goes beyond the stored values: the new run must also act on them, with no music playing and
    // the effects at volume 0.
    EXPECT_FALSE(bingo::SoundManager::Instance()->IsBgMusicPlaying());
    EXPECT_FLOAT_EQ(bingo::SoundManager::Instance()->EffectVolume(), 0);
    Open();
    EXPECT_FALSE(On("Switches/Music/Switch"));
    EXPECT_FALSE(On("Switches/Sound/Switch"));
    EXPECT_FALSE(On("Switches/Notification/Switch"));
    EXPECT_TRUE(On(Speed(3)));
}

TEST_F(SettingsTest, TheMusicStopsAtOnceAndStartsAgainAndTheEffectsGoQuiet) {
    LaunchToLobby();
    bingo::SoundManager& sound = *bingo::SoundManager::Instance();
    ASSERT_TRUE(sound.IsBgMusicPlaying());
    Open();
    // A reference to the growing list and not a copy, so back() is the newest sound each time it
    // is asked.
    const auto& played = runner->Backend().RecordedAudio().Played();

    Tap("Switches/Music/Switch");
    EXPECT_FALSE(RecordManager::Instance().OpenMusic());
    EXPECT_FALSE(sound.IsBgMusicPlaying());
    // The stop is on record directly after the tap, with no frame in between. Turning the switch
    // on again starts the clip "background" the same way.
    EXPECT_EQ(played.back().kind, rt::PlayedSound::Kind::Stop);
    Tap("Switches/Music/Switch");
    EXPECT_TRUE(RecordManager::Instance().OpenMusic());
    EXPECT_EQ(played.back().kind, rt::PlayedSound::Kind::Music);
    EXPECT_EQ(played.back().clip, "background");
    EXPECT_FLOAT_EQ(sound.BgVolume(), 0.8f);

    Tap("Switches/Sound/Switch");
    EXPECT_FALSE(RecordManager::Instance().OpenSound());
    // The switch works through the volume. Effects are still sent to the audio, which the closing
    // sound below shows.
    EXPECT_FLOAT_EQ(sound.EffectVolume(), 0);
    TakeEffects();
    Close();
    // An ASSERT, because the volume on the next line says something about quiet effects only if
    // this really is the closing sound.
    ASSERT_EQ(played.back().clip, "close_menu");
    EXPECT_FLOAT_EQ(played.back().volume, 0) << "played, but not heard";
}

TEST_F(SettingsTest, TheFeedbackMailKeepsOddDeviceNamesInsideItsSubject) {
    LaunchToLobby();
    rt::HeadlessPlatform& platform = runner->Backend().RecordedPlatform();
    // The model holds the characters that would break the address: & would begin another field, #
    // would cut the rest off, and ? and = have a meaning of their own there.
    platform.SetDeviceModel("Pixel 7 & Co?#x=1");
    platform.SetProductName("Bingo & Friends");
    Open();
    Tap("Player/Feedback");
    ASSERT_FALSE(platform.OpenedUrls().empty());
    // Each odd character must come out as its percent code: "Co?#x=1" becomes "Co%3F%23x%3D1" and
    // the brackets %5B and %5D. The & before body stays plain, since it really does separate two
    // fields.
    EXPECT_EQ(platform.OpenedUrls().back(),
              std::string("mailto:") + settings::kFeedbackMail +
                  "?subject=Feedback%20From%20Bingo%20%26%20Friends%20%5B"
                  "Pixel%207%20%26%20Co%3F%23x%3D1%5D%20%20" +
                  platform.Version() + "&body=");
    // The subject is first built as plain text, with brackets round the model and two spaces
    // before the version; the percent codes come in when the address is made.
    EXPECT_EQ(SettingPanel::FeedbackSubject("Bingo", "Tab", "1.2"),
              "Feedback From Bingo [Tab]  1.2");
}

}  // namespace
