// The desktop sandbox's ad networks as the game's plug-in calls meet them, scripted: every
// answer comes on a later frame; the consent answer is kept in the network's own file; loads
// end as the script says; and the second network's events go to the entry point it was given.
#include <gtest/gtest.h>

#include <fstream>

#include "BuildSettings.h"
#include "platform/HostMessage.h"
#include "platform/ads/AdNetworkEvent.h"
#include "platform/sandbox/SandboxAdConsentFile.h"
#include "platform/sandbox/SandboxHost.h"
#include "platform/sandbox/SandboxScriptedAnswers.h"
#include "support/BridgeFixture.h"

namespace {

using bingo::AdNetworkEvent;
using bingo::SandboxAdConsentFile;
using bingo::SandboxScriptedAnswers;
using Kind = AdNetworkEvent::Kind;

// Calls go straight to a SandboxHost of the test's own rather than to the fixture's recording
// host, and Answers() collects what comes back.
class SandboxAdNetworkTest : public testsupport::BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        SandboxScriptedAnswers::Instance().scripted = true;
        // With no loading time, a load's answer is due on the very next frame, which is all that
        // Answers() waits for.
        SandboxScriptedAnswers::Instance().adLoadSeconds = 0;
        sandbox = std::make_unique<bingo::SandboxHost>();
    }
    // The result checked here only says that the host took the call. How the request ended comes
    // later as an event.
    void Ads(const std::string& method, std::vector<bingo::HostArg> args = {}) {
        ASSERT_TRUE(sandbox->CallStatic(settings::kAndroidAdsClass, method, args)) << method;
    }
    // The ad network's events delivered on the next frame.
    std::vector<AdNetworkEvent> Answers() {
        // The frame has to come first, since no answer is ready in the frame of the call itself.
        Frame();
        std::vector<AdNetworkEvent> events;
        sandbox->DeliverMessages([&](std::string_view text) {
            const auto message = bingo::HostMessage::Read(text).message;
            if (!message || message->tag != AdNetworkEvent::kTag) {
                // Texts with another tag are set aside for the second network's test, which reads
                // them from here.
                other.emplace_back(text);
                return;
            }
            std::string whyNot;
            const auto event = AdNetworkEvent::Read(message->code, message->data, &whyNot);
            // Leaves only this callback on failure: the event is left out, the test fails, and the
            // messages after it are still read.
            ASSERT_TRUE(event) << whyNot;
            events.push_back(*event);
        });
        return events;
    }
    std::vector<Kind> Kinds() {
        std::vector<Kind> kinds;
        for (const auto& event : Answers()) kinds.push_back(event.kind);
        return kinds;
    }

    std::unique_ptr<bingo::SandboxHost> sandbox;
    // Grows over all the calls of Answers() in a test, as nothing empties it.
    std::vector<std::string> other;
};

// Follows one record through three states: a refusal is written, the stored refusal wins over a
// script that now consents, and a damaged record makes the script's consent count after all.
TEST_F(SandboxAdNetworkTest, TheConsentAnswerIsKeptAndAnUnreadableRecordAsksAgain) {
    Ads("RequestConsentInfo", {int32_t{0}});
    EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::ConsentInfoUpdated});

    SandboxScriptedAnswers::Instance().adConsent = SandboxScriptedAnswers::AdConsent::Refuse;
    Ads("ShowConsentFormIfRequired");
    auto answers = Answers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].kind, Kind::ConsentGathered);
    EXPECT_FALSE(answers[0].canRequestAds);
    EXPECT_EQ(SandboxAdConsentFile::Load(), false);

    // Answered once: the script's new answer is not asked for.
    SandboxScriptedAnswers::Instance().adConsent = SandboxScriptedAnswers::AdConsent::Consent;
    Ads("ShowConsentFormIfRequired");
    EXPECT_FALSE(Answers().at(0).canRequestAds);

    // This is valid JSON with a consent value the file does not know, so it is the content that
    // makes the record unreadable.
    std::ofstream(SandboxAdConsentFile::Path()) << R"({"consent":"maybe"})";
    // With the backup left in place, the refusal could be restored from it and the question would
    // not come up again.
    std::filesystem::remove(dataDir / "SandboxAdsConsent.json.bak");
    Ads("ShowConsentFormIfRequired");
    EXPECT_TRUE(Answers().at(0).canRequestAds);
    bool movedAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        const std::string name = entry.path().filename().string();
        // The dot after "json" keeps the live file out, and the second test keeps out a backup
        // that saving the new answer may have made. What is left is the damaged record under its
        // new name.
        movedAside |= name.starts_with("SandboxAdsConsent.json.") && !name.ends_with(".bak");
    }
    EXPECT_TRUE(movedAside);
    EXPECT_EQ(SandboxAdConsentFile::Load(), true);
}

TEST_F(SandboxAdNetworkTest, LoadsEndAsTheScriptSaysAndOnlyAHeldAdShows) {
    // The call is accepted even before Initialize. The refusal comes as a load failure event, not
    // as a false result.
    Ads("LoadInterstitial", {std::string("unit")});
    auto answers = Answers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].kind, Kind::InterstitialLoadFailed) << "not initialised";

    Ads("Initialize");
    EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::Initialized});
    using Fill = SandboxScriptedAnswers::AdFill;
    // The order matters: Fill comes last, so that a rewarded video is held when the shows below
    // begin.
    const std::tuple<Fill, Kind, int64_t> cases[] = {
        {Fill::NoFill, Kind::RewardedLoadFailed, bingo::SandboxAdNetwork::kNoFill},
        {Fill::Fail, Kind::RewardedLoadFailed, bingo::SandboxAdNetwork::kNetworkError},
        {Fill::Fill, Kind::RewardedLoaded, 0}};
    for (const auto& [fill, kind, code] : cases) {
        SandboxScriptedAnswers::Instance().adFill = fill;
        Ads("LoadRewarded", {std::string("unit")});
        answers = Answers();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].kind, kind);
        EXPECT_EQ(answers[0].errorCode, code);
    }

    // Only a rewarded video has been loaded, and it does not count as an interstitial.
    Ads("ShowInterstitial");
    answers = Answers();
    EXPECT_EQ(answers.at(0).kind, Kind::InterstitialFailedToOpen);
    EXPECT_EQ(answers.at(0).errorCode, bingo::SandboxAdNetwork::kNotReady);
    // Without a screen the held video cannot open either, and it is used up.
    Ads("ShowRewarded");
    EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::RewardedFailedToOpen});
    // The second try finds nothing to show, which proves that the failed opening used the video
    // up.
    Ads("ShowRewarded");
    EXPECT_EQ(Answers().at(0).errorCode, bingo::SandboxAdNetwork::kNotReady);
    // Without the unit's name the call itself is refused, so no event is to be expected.
    EXPECT_FALSE(sandbox->CallStatic(settings::kAndroidAdsClass, "LoadRewarded", {}));
}

TEST_F(SandboxAdNetworkTest, TheSecondNetworkReportsToTheEntryPointItWasGiven) {
    // This network is reached through activity calls, not through the static calls of the ads
    // class. The request is taken although its result has nowhere to go yet.
    ASSERT_TRUE(sandbox->CallActivity("RequestInterstitial", {}));
    // Called only to run a frame and fill the list of other texts; its own result is not needed.
    Answers();
    EXPECT_TRUE(other.empty()) << "no entry point yet";
    ASSERT_TRUE(
        sandbox->CallActivity("InitAds", {std::string("[GameManager]"), std::string("OnAds")}));
    ASSERT_TRUE(sandbox->CallActivity("RequestVideo", {}));
    Answers();
    // The second argument of InitAds has become the tag. The whole text is compared, so the order
    // of its members counts too.
    EXPECT_EQ(other, std::vector<std::string>{R"({"data":"1","tag":"OnAds"})"});
    // An entry point given with a number in place of the first text is refused, and so is a method
    // the activity does not know.
    EXPECT_FALSE(sandbox->CallActivity("InitAds", {int32_t{1}, std::string("x")}));
    EXPECT_FALSE(sandbox->CallActivity("Vibrate", {}));
}

}  // namespace
