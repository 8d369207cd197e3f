// The ad façade and the primary network's controller against a stand-in host whose ads
// plug-in answers as the test says: the consent step, interstitial triggers with their mask,
// remove-ads, rewarded videos and what pays, and answers that nobody asked for.
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "platform/ads/AdNetworkEvent.h"
#include "platform/ads/AdsSuperManager.h"
#include "platform/ads/MainAdsController.h"
#include "record/RecordManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Engine.h"
#include "shell/AdsTemplates.h"
#include "support/BridgeFixture.h"

namespace {

using bingo::AdNetworkEvent;
using bingo::AdsSuperManager;
using bingo::MainAdsController;
using Kind = AdNetworkEvent::Kind;

// True stands for consent that allows ads. False is a finished consent step that allows none,
// which is not the same as the step failing.
AdNetworkEvent Gathered(bool canRequestAds) {
    return {.kind = Kind::ConsentGathered, .canRequestAds = canRequestAds};
}

AdNetworkEvent Loaded(Kind kind) {
    return {.kind = kind, .response = "test response"};
}

// Message and code both turn up in the log: "No fill." with 3 is logged as "error : No fill. (code
// 3)".
AdNetworkEvent Error(Kind kind, std::string message, int64_t code) {
    return {.kind = kind, .message = std::move(message), .errorCode = code};
}

// Fills in the reward object. A bare RewardEarned event leaves it unset, and the tests use that as
// the case that pays nothing.
AdNetworkEvent Reward() {
    return {.kind = Kind::RewardEarned, .reward = AdNetworkEvent::Reward{10, "coins"}};
}

// Each test plays both sides of the ads plug-in. Calls on Ads() end up as entries in host->calls,
// and Network sends back what the plug-in would answer. The tests then compare the recorded calls,
// the log, the mask and the callbacks that ran. Time passes only through Frame and Run, so delays
// can be checked closely.
class AdMediationTest : public testsupport::BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // The ads class goes in last; the test without the plug-in relies on that when it takes
        // the last class away again.
        host->classes.push_back(settings::kAndroidAdsClass);
        bingo::RegisterAdsTemplates(engine->GetTemplates());
    }

    AdsSuperManager& Ads() { return *AdsSuperManager::Instance(); }
    // The controller is dereferenced unchecked, so call this only once it exists; the tests do so
    // after Init.
    MainAdsController& Controller() { return *MainAdsController::Find(); }

    // The plug-in answers; the answer arrives on the next frame.
    void Network(const AdNetworkEvent& event) {
        // The event travels as tag, number and text, the same form the tests with unreadable
        // answers send by hand.
        host->Send(AdNetworkEvent::kTag, static_cast<int>(event.kind), event.Data());
        Frame();
    }
    // For events whose kind says it all; the other fields keep their defaults.
    void Network(Kind kind) { Network(AdNetworkEvent{.kind = kind}); }

    // The ads plug-in's methods called so far, in order.
    std::vector<std::string> PluginCalls() const {
        std::vector<std::string> methods;
        for (const auto& call : host->calls) {
            // The host also records calls to other classes, such as the bridge's own
            // SetStrictMode, and these must not get into the compared lists.
            if (call.className == settings::kAndroidAdsClass) methods.push_back(call.method);
        }
        return methods;
    }
    int PluginCallsOf(const std::string& method) const {
        const auto methods = PluginCalls();
        return static_cast<int>(std::count(methods.begin(), methods.end(), method));
    }

    // The first call of the method.
    const testsupport::StandInHost::Call& CallOf(const std::string& method) const {
        // The method must have been called already, since the search result is dereferenced
        // without a check. Only the method's name is compared, not its class.
        return *std::find_if(host->calls.begin(), host->calls.end(),
                             [&method](const auto& call) { return call.method == method; });
    }

    // Started, the consent given, the network initialised.
    void StartWithConsent() {
        // The order matters, as each answer sets off the next call. Init leads to
        // RequestConsentInfo, the updated information to ShowConsentFormIfRequired, the given
        // consent to Initialize, and the initialised network to LoadInterstitial and LoadRewarded.
        Ads().Init();
        Frame();
        Network(Kind::ConsentInfoUpdated);
        Network(Gathered(true));
        Network(Kind::Initialized);
    }
    // ... and one ad of each kind loaded.
    void StartWithAdsLoaded() {
        // Both loads are under way after this, so the two answers below are expected ones. A load
        // result that nobody asked for would be ignored.
        StartWithConsent();
        Network(Loaded(Kind::InterstitialLoaded));
        Network(Loaded(Kind::RewardedLoaded));
    }

    double Now() const { return rt::GetClock().Time(); }

    std::vector<std::string> steps;
    // Makes a callback that notes its name in steps, so one comparison shows which callbacks ran,
    // how often and in what order. The name is copied into it, but the fixture is held by pointer.
    std::function<void()> Step(const std::string& name) {
        return [this, name] { steps.push_back(name); };
    }
};

TEST_F(AdMediationTest, ConsentGivenInitialisesTheNetworkWhichLoadsOneAdOfEachKind) {
    StartWithConsent();
    // Comparing the whole list also rules out extra calls and a load sent before Initialize.
    EXPECT_EQ(PluginCalls(),
              (std::vector<std::string>{"RequestConsentInfo", "ShowConsentFormIfRequired",
                                        "Initialize", "LoadInterstitial", "LoadRewarded"}));
    // Users under the age of consent are not tagged; the loads name the build's ad units.
    EXPECT_EQ(CallOf("RequestConsentInfo").args, (std::vector<bingo::HostArg>{int32_t{0}}));
    EXPECT_EQ(CallOf("LoadInterstitial").args,
              (std::vector<bingo::HostArg>{std::string(settings::kAdUnitInterstitial)}));
    EXPECT_EQ(CallOf("LoadRewarded").args,
              (std::vector<bingo::HostArg>{std::string(settings::kAdUnitRewarded)}));
    EXPECT_TRUE(Logged("EU: consentError ==null"));
    EXPECT_TRUE(Logged("Consent gathering success...."));
    EXPECT_TRUE(Logged("Loading the interstitial ad."));
    // The load has been asked for but not answered, and asking alone must not count as loaded.
    EXPECT_FALSE(Ads().InterAdIsLoad());

    Network(Loaded(Kind::InterstitialLoaded));
    Network(Loaded(Kind::RewardedLoaded));
    EXPECT_TRUE(Ads().FixForLoadingInster());
    EXPECT_TRUE(Ads().VideoAdIsLoadOk());
    EXPECT_TRUE(Logged("Interstitial ad loaded with response : test response"));
    // The whole object is compared, so a key added to the dump or taken out of it fails here too.
    EXPECT_EQ(AdsSuperManager::StateForDump(), (nlohmann::json{{"consent", "given"},
                                                               {"network", "ready"},
                                                               {"interstitial", "loaded"},
                                                               {"rewarded", "loaded"},
                                                               {"mask", false},
                                                               {"removed", false}}));

    // Init runs once per run.
    Ads().Init();
    // Gives a second consent request the frame it would need to go out, so that the count of 1
    // means something.
    Frame();
    EXPECT_EQ(PluginCallsOf("RequestConsentInfo"), 1);
}

// One way of ending up without ads: the answers are sent in order, a frame each, and logged is
// text the log must then contain. The name becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores.
struct NoConsent {
    const char* name;
    std::vector<AdNetworkEvent> answers;
    const char* logged;
};

class AdsWithoutConsentTest : public AdMediationTest,
                              public ::testing::WithParamInterface<NoConsent> {};

TEST_P(AdsWithoutConsentTest, ThereAreNoAdsAndEveryTriggerGoesOnAtOnce) {
    Ads().Init();
    Frame();
    for (const auto& answer : GetParam().answers) Network(answer);
    EXPECT_TRUE(Logged(GetParam().logged));
    EXPECT_EQ(PluginCallsOf("Initialize"), 0);
    EXPECT_FALSE(Controller().inited);

    // Loads do nothing, so nothing is ever ready.
    Ads().LoadInterAd();
    Ads().LoadVideoAD();
    // Two seconds leave room for a load that was merely put off to show itself.
    Run(2);
    EXPECT_EQ(PluginCallsOf("LoadInterstitial") + PluginCallsOf("LoadRewarded"), 0);
    EXPECT_FALSE(Ads().FixForLoadingInster());
    EXPECT_FALSE(Ads().VideoAdIsLoadOk());

    Ads().ShowInterAd(Step("will show"), Step("end show"));
    // No frame has run since the trigger, so both callbacks ran inside ShowInterAd, in this order.
    EXPECT_EQ(steps, (std::vector<std::string>{"will show", "end show"}));
    EXPECT_FALSE(Ads().MaskShown());
    bool paid = false;
    // The flag is set whatever the argument is, so even a call with false would fail the test.
    Ads().PlayVideoAD([&paid](bool) { paid = true; });
    Run(2);
    EXPECT_FALSE(paid);
    EXPECT_EQ(PluginCallsOf("ShowInterstitial") + PluginCallsOf("ShowRewarded"), 0);
}

// Refused finishes the form with ads not allowed; FormFailed never gets an answer from the form.
// Both must leave the network uninitialised.
INSTANTIATE_TEST_SUITE_P(
    Consent, AdsWithoutConsentTest,
    ::testing::Values(
        NoConsent{
            "Refused", {{.kind = Kind::ConsentInfoUpdated}, Gathered(false)}, "no ads in this run"},
        NoConsent{"FormFailed",
                  {{.kind = Kind::ConsentInfoUpdated}, Error(Kind::ConsentFailed, "form broke", 7)},
                  "Consent gathering failed. ....form broke Code:7"}),
    [](const ::testing::TestParamInfo<NoConsent>& noConsent) { return noConsent.param.name; });

TEST_F(AdMediationTest, AConsentInformationErrorStillInitialisesTheNetwork) {
    Ads().Init();
    Frame();
    Network(Error(Kind::ConsentInfoFailed, "offline", 2));
    EXPECT_TRUE(Logged("EU:offline Code: 2 直接初始化 "));
    // When the consent information cannot be had, the form is skipped and the network is
    // initialised directly, as the Chinese words in the log say. A form that fails, in the suite
    // above, stops the ads instead.
    EXPECT_EQ(PluginCalls(), (std::vector<std::string>{"RequestConsentInfo", "Initialize"}));
    Network(Kind::Initialized);
    EXPECT_TRUE(Controller().inited);
}

TEST_F(AdMediationTest, TheNextScreenIsInPlaceBeforeTheAdAndTheMaskStaysUntilShortlyAfterItCloses) {
    StartWithAdsLoaded();
    // The start has already asked for one interstitial, so the request after the close is counted
    // from here.
    const int loadsBefore = PluginCallsOf("LoadInterstitial");
    Ads().ShowInterAd(Step("push lobby"), Step("end show"));
    // Read before any frame runs, so it is the time of the trigger itself.
    const double triggered = Now();
    EXPECT_EQ(steps, std::vector<std::string>{"push lobby"});
    EXPECT_TRUE(Ads().MaskShown());

    // The ad is asked for 0.08 s after the trigger.
    Run(0.06);
    // 0.06 s is short of the 0.08 s delay; the next 0.04 s take the total to about 0.1 s, past it.
    EXPECT_EQ(PluginCallsOf("ShowInterstitial"), 0);
    Run(0.04);
    EXPECT_EQ(PluginCallsOf("ShowInterstitial"), 1);
    EXPECT_GE(Now() - triggered, 0.08);
    Network(Kind::InterstitialOpened);
    Network(Kind::InterstitialImpression);
    EXPECT_EQ(AdsSuperManager::StateForDump()["interstitial"], "showing");
    EXPECT_TRUE(Logged("Interstitial ad full screen content opened."));

    Network(Kind::InterstitialClosed);
    // Network has already run the frame that delivers the close, so the 0.12 s are measured from
    // there.
    const double closed = Now();
    // The next interstitial is asked for while the mask is still up ...
    Run(0.05);
    EXPECT_EQ(PluginCallsOf("LoadInterstitial"), loadsBefore + 1);
    EXPECT_TRUE(Ads().MaskShown());
    EXPECT_EQ(steps.size(), 1u);
    // ... which leaves 0.12 s after the close, when the trigger's end runs.
    bool hidden = false;
    // Steps frame by frame to find the one in which the mask goes. The limit of 0.5 s turns a mask
    // that never goes into a failed check, not an endless loop.
    while (!hidden && Now() - closed < 0.5) {
        Frame();
        hidden = !Ads().MaskShown();
    }
    // The mask can only change on a frame, so two frames at 60 a second are allowed either way.
    EXPECT_NEAR(Now() - closed, 0.12, 2.0 / 60);
    EXPECT_EQ(steps, (std::vector<std::string>{"push lobby", "end show"}));
}

TEST_F(AdMediationTest, WithoutAReadyInterstitialTheTriggerGoesOnAtOnceAndAsksForOne) {
    StartWithConsent();
    Network(Error(Kind::InterstitialLoadFailed, "No fill.", 3));
    EXPECT_TRUE(Logged("interstitial ad failed to load an ad with error : No fill. (code 3)"));
    Ads().ShowInterAd(Step("push lobby"), Step("end show"));
    EXPECT_EQ(steps, (std::vector<std::string>{"push lobby", "end show"}));
    EXPECT_FALSE(Ads().MaskShown());
    // One request from the start and one from the trigger; the failed load was not repeated by
    // itself.
    EXPECT_EQ(PluginCallsOf("LoadInterstitial"), 2);

    // A second request while one is loading does nothing, and an answer nobody asked for
    // changes nothing.
    Ads().LoadInterAd();
    EXPECT_EQ(PluginCallsOf("LoadInterstitial"), 2);
    // The first answer belongs to the request under way. The second finds none waiting, so it is
    // logged and dropped.
    Network(Loaded(Kind::InterstitialLoaded));
    Network(Loaded(Kind::InterstitialLoaded));
    EXPECT_TRUE(Logged("the interstitial ad load result nobody asked for is ignored"));
    Ads().LoadInterAd();
    EXPECT_EQ(PluginCallsOf("LoadInterstitial"), 2) << "the held interstitial can still be shown";
}

TEST_F(AdMediationTest, AnInterstitialThatFailsToOpenIsTreatedAsClosed) {
    StartWithAdsLoaded();
    Ads().ShowInterAd(Step("push lobby"), Step("end show"));
    // Longer than the 0.08 s delay, so the ad has been asked for by the time it fails to open.
    Run(0.1);
    Network(Error(Kind::InterstitialFailedToOpen, "busy", 1));
    Run(0.3);
    EXPECT_EQ(steps, (std::vector<std::string>{"push lobby", "end show"}));
    EXPECT_FALSE(Ads().MaskShown());
    // The failure asks for the next interstitial just as a close does: one load from the start and
    // one from here.
    EXPECT_EQ(PluginCallsOf("LoadInterstitial"), 2);
    // A close the network reports for no shown ad calls nothing.
    Network(Kind::InterstitialClosed);
    Run(0.3);
    // The stray close must not run the trigger's end a second time.
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_TRUE(Logged("an interstitial that is not shown cannot close"));
}

TEST_F(AdMediationTest, RemoveAdsStopsInterstitialsButRewardedVideosStay) {
    StartWithAdsLoaded();
    // Set only after the interstitial has loaded, so it is the purchase and not a missing ad that
    // holds it back.
    bingo::RecordManager::Instance().SetForbiddenAds(true);
    EXPECT_TRUE(AdsSuperManager::isRemovedAds());
    Ads().ShowInterAd(Step("push lobby"), Step("end show"));
    EXPECT_EQ(steps, (std::vector<std::string>{"push lobby", "end show"}));
    EXPECT_FALSE(Ads().MaskShown());
    Run(0.5);
    EXPECT_EQ(PluginCallsOf("ShowInterstitial"), 0);

    std::vector<bool> results;
    Ads().PlayVideoAD([&results](bool earned) { results.push_back(earned); });
    // Unlike an interstitial, the video is asked for inside the call, with no delay before it.
    EXPECT_EQ(PluginCallsOf("ShowRewarded"), 1);
    Network(Reward());
    EXPECT_TRUE(Logged("HandleRewardedAdRewarded event received for 10 coins"));
    EXPECT_TRUE(results.empty()) << "the reward reaches the caller 0.5 s later";
    // 0.45 s is just under the 0.5 s delay, and the 0.1 s after the next check goes just over it.
    Run(0.45);
    EXPECT_TRUE(results.empty());
    Run(0.1);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdMediationTest, AVideoPaysOnceForItsRewardAndNothingWhenClosedEarlyOrNeverLoaded) {
    StartWithAdsLoaded();
    int paid = 0;
    // A reward adds 1 and a call with false adds 100, so a total of 1 proves one payment and no
    // call for failure; with one such call it would be 101.
    auto pay = [&paid](bool earned) { paid += earned ? 1 : 100; };

    // Watched, and the reward reported twice: paid once.
    Ads().PlayVideoAD(pay);
    Network(Kind::RewardedOpened);
    Network(Reward());
    Network(Reward());
    Network(Kind::RewardedClosed);
    Run(1);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Ads().VideoAdIsLoadOk()) << "a shown video is used up";

    // Closed before the reward: nothing, even for a report that comes after the close.
    Ads().LoadVideoAD();
    Network(Loaded(Kind::RewardedLoaded));
    Ads().PlayVideoAD(pay);
    Network(Kind::RewardedClosed);
    // The close has ended this showing, so the late reward finds no caller left to pay.
    Network(Reward());
    Run(1);
    EXPECT_EQ(paid, 1);

    // A video that failed to load is not ready: playing does nothing and pays nothing.
    Ads().LoadVideoAD();
    Network(Error(Kind::RewardedLoadFailed, "Network error.", 2));
    EXPECT_FALSE(Ads().VideoAdIsLoadOk());
    Ads().PlayVideoAD(pay);
    Network(Reward());
    Run(1);
    EXPECT_EQ(paid, 1);
    // The two shows are those of the first two videos; the play without a loaded one never reached
    // the plug-in.
    EXPECT_EQ(PluginCallsOf("ShowRewarded"), 2);

    // A reward with no reward object pays nothing.
    Ads().LoadVideoAD();
    Network(Loaded(Kind::RewardedLoaded));
    Ads().PlayVideoAD(pay);
    Network(AdNetworkEvent{.kind = Kind::RewardEarned});
    Run(1);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(Logged("reward ==null"));
}

TEST_F(AdMediationTest, AVideoCallerThatIsGoneIsNotCalled) {
    StartWithAdsLoaded();
    rt::GameObject& button = scene().CreateObject("EarnVideoBtn");
    int paid = 0;
    // The handle ties the callback to the button, so the callback is dropped once that object is
    // gone.
    Ads().PlayVideoAD([&paid](bool) { ++paid; }, button.Handle());
    Network(Reward());
    // The reward has arrived but its 0.5 s are still running. The button must therefore be looked
    // at when the callback is due, not only when the reward comes in.
    scene().Destroy(button);
    Run(1);
    EXPECT_EQ(paid, 0);
}

TEST_F(AdMediationTest, UnreadableAnswersOfTheNetworkAreIgnoredWithTheirReason) {
    StartWithAdsLoaded();
    // Sent straight through the host, since Network can only build well-formed events. The three
    // are an unknown code, an amount that is not a number and text that is not JSON. All arrive in
    // one frame, and each must be logged without stopping the next.
    host->Send(AdNetworkEvent::kTag, 99, "{}");
    host->Send(AdNetworkEvent::kTag, static_cast<int>(Kind::RewardEarned), R"({"amount":"lots"})");
    host->Send(AdNetworkEvent::kTag, static_cast<int>(Kind::InterstitialLoadFailed), "not json");
    Frame();
    EXPECT_TRUE(Logged("ad network event ignored: the event code 99 is not one it knows"));
    EXPECT_TRUE(Logged("ad network event ignored: a reward is not"));
    EXPECT_TRUE(Logged("ad network event ignored: its details are not valid JSON"));
    // A consent answer after the network is ready changes nothing.
    Network(Gathered(false));
    EXPECT_TRUE(Controller().inited);
    EXPECT_TRUE(Ads().FixForLoadingInster());
}

TEST_F(AdMediationTest, WithoutTheAdsPluginTheNetworkNeverStarts) {
    // Takes away the ads class that SetUp added last. It has to happen before Init, which is when
    // the network would start.
    host->classes.pop_back();
    Ads().Init();
    Frame();
    EXPECT_TRUE(PluginCalls().empty());
    EXPECT_EQ(AdsSuperManager::StateForDump()["network"], "stopped");
    Ads().ShowInterAd(Step("push lobby"));
    // The next screen must still come up without a network, and here the trigger is given no end
    // callback.
    EXPECT_EQ(steps, std::vector<std::string>{"push lobby"});
}

}  // namespace
