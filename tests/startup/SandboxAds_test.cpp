// The desktop sandbox's ad network in the real game, as a player at the window meets it: the
// consent form, answered once and kept; interstitials and rewarded videos as marked full-screen
// test ads with a countdown; and, in a scripted run, loads that fill, find no fill or fail as
// the script says, and ads that close themselves.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ads/AdsSuperManager.h"
#include "platform/sandbox/SandboxAdConsentFile.h"
#include "platform/sandbox/SandboxScriptedAnswers.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/EventSystem.h"
#include "shell/sandbox/SandboxAdPanel.h"
#include "shell/sandbox/SandboxDialogs.h"
#include "shell/startup/ClientAPP.h"
#include "support/StartupFixture.h"

namespace {

using bingo::AdsSuperManager;
using bingo::SandboxAdPanel;
using testsupport::StartupTest;
using Fill = bingo::SandboxScriptedAnswers::AdFill;

// Runs the whole game and checks the ad network from three sides: the "ads" part of the runner's
// dump, the ad panel in the scene and the callbacks handed to AdsSuperManager. A test first
// settles what the network will find, by removing the consent file or setting the scripted
// answers, and only then launches, because start-up already loads the first ads. The launch
// helpers then bring the game to the lobby, where ads are shown, tapped and timed.
class SandboxAdsTest : public StartupTest {
  protected:
    rt::GameObject* Find(const char* name) { return rt::Engine::Current()->GetScene().Find(name); }
    // A failed ASSERT leaves only this helper, so the calling test still runs its next line after
    // a tap that did not land.
    void Tap(const std::string& path) {
        std::string whyNot;
        ASSERT_TRUE(runner->Tap(path, &whyNot)) << whyNot;
    }
    // Takes a new dump on each call, so it can be polled inside RunUntil; a stored result would
    // not change.
    nlohmann::json AdState() { return runner->Dump()["ads"]; }
    bool InLobby() { return Panels() == std::vector<std::string>{"Lobby"}; }
    // A returning player in the lobby, with the first ads loaded.
    void LaunchToLobby() {
        AcceptTermsBeforeLaunch();
        Launch();
        // The start-up gives the first interstitial its time to load.
        ASSERT_TRUE(RunUntil([] { return bingo::ClientAPP::Instance()->m_bAysncInitFinish; }, 8));
        // Read without a further wait: the interstitial has to be ready by the moment start-up
        // reports itself finished, while the rewarded ad below may come up to three seconds after
        // the lobby.
        EXPECT_EQ(AdState()["interstitial"], "loaded");
        ASSERT_TRUE(RunUntil([&] { return InLobby(); }, 12));
        ASSERT_TRUE(RunUntil([&] { return AdState()["rewarded"] == "loaded"; }, 3));
    }
    // The same when the ads do not load.
    void LaunchToLobbyWithoutAds() {
        AcceptTermsBeforeLaunch();
        Launch();
        // Set after Launch, so the log holds only lines written from here on. Each line is copied,
        // as a string_view does not own its text.
        rt::Log::SetSink([this](rt::LogLevel, std::string_view line) { log.emplace_back(line); });
        // Two seconds more than with ads, because start-up waits out its time for an interstitial
        // that does not come.
        ASSERT_TRUE(RunUntil([&] { return InLobby(); }, 14));
    }
    // Searches everything gathered so far and the log is not emptied between steps, so the text
    // must be one that an earlier step cannot have written.
    bool Logged(const std::string& text) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(text) != line.npos; });
    }
    void Shot(const std::string& name) {
        if (const char* shots = std::getenv("BINGO_SHOTS")) {
            std::string whyNot;
            EXPECT_TRUE(runner->Screenshot(std::filesystem::path(shots) / name, &whyNot)) << whyNot;
        }
    }
    // Looked up anew each time, since the panel goes away when the ad closes; nullptr means that
    // no ad is on screen.
    SandboxAdPanel* Panel() {
        rt::GameObject* ad = Find(SandboxAdPanel::kName);
        return ad ? ad->GetComponent<SandboxAdPanel>() : nullptr;
    }
    std::vector<std::string> log;
    // A missing file gives an empty string, so the comparison in the test fails with a readable
    // difference.
    std::string ConsentOnDisk() {
        std::ifstream in(dataDir / bingo::SandboxAdConsentFile::kFileName);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SandboxAdsTest, ANewPlayerAnswersTheConsentFormOnceAndTheNetworkKeepsTheAnswer) {
    std::filesystem::remove(dataDir / bingo::SandboxAdConsentFile::kFileName);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Find(bingo::SandboxDialogs::kConsentName); }, 3));
    EXPECT_EQ(AdState()["consent"], "asking");
    // The form covers the welcome gate: the player answers it first.
    EXPECT_EQ(rt::Engine::Current()->Events().RaycastTop({667, 100})->Name(), "Backdrop");
    Shot("sandbox_consent.png");
    Tap("SandboxConsentDialog/Content/Consent");
    runner->Wait(0.2);
    EXPECT_EQ(Find(bingo::SandboxDialogs::kConsentName), nullptr);
    EXPECT_EQ(ConsentOnDisk(), R"({"consent":"granted"})");
    EXPECT_EQ(AdState()["consent"], "given");
    // The answer alone starts the load: the game is still at the welcome gate and has not been
    // restarted.
    ASSERT_TRUE(RunUntil([&] { return AdState()["interstitial"] == "loaded"; }, 2));

    Tap("Content/Accept");
    ASSERT_TRUE(RunUntil([&] { return InLobby(); }, 12));
    // The second launch uses the same data directory, so the answer can only come from what the
    // first run saved.
    Quit();

    Launch();
    // An absence cannot be waited for, so the form gets two seconds in which it could appear.
    runner->Wait(2);
    EXPECT_EQ(Find(bingo::SandboxDialogs::kConsentName), nullptr);
    EXPECT_EQ(AdState()["consent"], "given");
}

TEST_F(SandboxAdsTest, RefusedConsentMeansNoAdsAndTheTriggersGoOnAtOnce) {
    std::filesystem::remove(dataDir / bingo::SandboxAdConsentFile::kFileName);
    AcceptTermsBeforeLaunch();
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Find(bingo::SandboxDialogs::kConsentName); }, 3));
    Tap("SandboxConsentDialog/Content/Refuse");
    EXPECT_EQ(ConsentOnDisk(), R"({"consent":"refused"})");
    // No interstitial will come: the start-up waits its six seconds.
    ASSERT_TRUE(RunUntil([&] { return InLobby(); }, 14));
    // The whole object is compared, so an added or missing key fails the test as well as a wrong
    // value.
    EXPECT_EQ(AdState(), (nlohmann::json{{"consent", "refused"},
                                         {"network", "stopped"},
                                         {"interstitial", "none"},
                                         {"rewarded", "none"},
                                         {"mask", false},
                                         {"removed", false}}));
    int steps = 0;
    AdsSuperManager::Instance()->ShowInterAd([&steps] { ++steps; }, [&steps] { ++steps; });
    // No frame runs between the call and this check, so both callbacks have to be called inside
    // ShowInterAd itself.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(SandboxAdsTest, AnInterstitialIsAMarkedTestAdThatThePlayerClosesAfterItsCountdown) {
    LaunchToLobby();
    bool ended = false;
    AdsSuperManager::Instance()->ShowInterAd({}, [&ended] { ended = true; });
    // The mask is up as soon as the ad is asked for, before its panel exists, and below it
    // outlasts the panel until the end callback has run.
    EXPECT_TRUE(AdState()["mask"]);
    ASSERT_TRUE(RunUntil([&] { return Panel() != nullptr; }, 0.5));
    EXPECT_EQ(AdState()["interstitial"], "showing");
    // Nothing of the game takes a touch while the ad is up.
    EXPECT_EQ(rt::Engine::Current()->Events().RaycastTop({300, 300})->Name(), "Picture");
    runner->Wait(1);
    Shot("sandbox_interstitial.png");
    std::string whyNot;
    EXPECT_FALSE(runner->Tap("SandboxAd/Close", &whyNot)) << "no cross during the countdown";

    // With the second waited above, at least 5.1 seconds have passed since the panel appeared, and
    // the cross can now be tapped.
    runner->Wait(4.1);
    Shot("sandbox_interstitial_over.png");
    Tap("SandboxAd/Close");
    ASSERT_TRUE(RunUntil([&] { return Panel() == nullptr; }, 0.1));
    EXPECT_TRUE(AdState()["mask"]);
    ASSERT_TRUE(RunUntil([&] { return ended; }, 0.5));
    EXPECT_FALSE(AdState()["mask"]);
    EXPECT_EQ(AdState()["interstitial"], "loading") << "the next one loads";
    EXPECT_TRUE(InLobby());
}

TEST_F(SandboxAdsTest, ARewardedVideoPaysAtTheEndOfItsCountdownAndNothingWhenClosedEarly) {
    LaunchToLobby();
    std::vector<bool> results;
    AdsSuperManager::Instance()->PlayVideoAD(
        [&results](bool earned) { results.push_back(earned); });
    ASSERT_TRUE(RunUntil([&] { return Panel() != nullptr; }, 0.2));
    runner->Wait(3);
    Shot("sandbox_rewarded.png");
    Tap("SandboxAd/Countdown");
    runner->Wait(2);
    EXPECT_EQ(Panel(), nullptr);
    // Empty means that the callback was not called at all, not that it was called with false.
    EXPECT_TRUE(results.empty()) << "closed early: no reward";

    // The ad closed early is used up, so another is loaded before the second try.
    AdsSuperManager::Instance()->LoadVideoAD();
    ASSERT_TRUE(RunUntil([&] { return AdState()["rewarded"] == "loaded"; }, 2));
    AdsSuperManager::Instance()->PlayVideoAD(
        [&results](bool earned) { results.push_back(earned); });
    runner->Wait(SandboxAdPanel::kRewardedSeconds + 0.1);
    ASSERT_NE(Panel(), nullptr) << "the player closes it";
    runner->Wait(0.6);
    // The reward arrives while the panel is still open; closing it afterwards must not add a
    // second result.
    EXPECT_EQ(results, std::vector<bool>{true});
    Tap("SandboxAd/Close");
    runner->Wait(1);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(SandboxAdsTest, LoadsEndAsTheScriptSaysAndAScriptedRunsAdsCloseThemselves) {
    auto& script = bingo::SandboxScriptedAnswers::Instance();
    // Set before the launch, as the loads made during start-up must already follow the script.
    script.scripted = true;
    script.adFill = Fill::NoFill;
    LaunchToLobbyWithoutAds();
    EXPECT_EQ(AdState()["interstitial"], "none");
    EXPECT_TRUE(Logged("interstitial ad failed to load an ad with error : No fill. (code 3)"));

    script.adFill = Fill::Fail;
    AdsSuperManager::Instance()->LoadInterAd();
    runner->Wait(1.1);
    EXPECT_TRUE(
        Logged("interstitial ad failed to load an ad with error : Network error. (code 2)"));

    script.adFill = Fill::Fill;
    script.adLoadSeconds = 0.5;
    AdsSuperManager::Instance()->LoadInterAd();
    // The load takes 0.5 seconds, which leaves 0.1 to spare.
    runner->Wait(0.6);
    EXPECT_EQ(AdState()["interstitial"], "loaded");
    bool ended = false;
    AdsSuperManager::Instance()->ShowInterAd({}, [&ended] { ended = true; });
    ASSERT_TRUE(RunUntil([&] { return Panel() != nullptr; }, 0.2));
    // Nothing is tapped here: the ad has to close itself within half a second of its countdown's
    // end.
    ASSERT_TRUE(RunUntil([&] { return ended; }, SandboxAdPanel::kInterstitialSeconds + 0.5));
    EXPECT_EQ(Panel(), nullptr);
}

}  // namespace
