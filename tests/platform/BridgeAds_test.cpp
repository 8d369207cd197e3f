// The second ad network, started on the host's activity: its start call, and its events, which
// come as decimal text and call only the callbacks that were set, each show result once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/CallAndroid.h"
#include "platform/ads/BridgeAdsController.h"
#include "support/BridgeFixture.h"

namespace {

using bingo::BridgeAdsController;
using testsupport::StandInHost;

class BridgeAdsTest : public testsupport::BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        ads = BridgeAdsController::Instance();
        ads->InitAds();
        Frame();
    }
    // An event as the host reports it: the entry point's tag, the code as text.
    void Event(const std::string& text) {
        // For code 5 this queues a message with the tag OnAdEvent and the data "5". The code sits
        // in the data as text, not in the numeric code field that other host messages use.
        host->outgoing.push_back(nlohmann::json{{"tag", "OnAdEvent"}, {"data", text}}.dump());
        Frame();
    }
    int ActivityCallsOf(const std::string& method) const {
        return static_cast<int>(std::count_if(host->calls.begin(), host->calls.end(), [&](auto& c) {
            return c.className == StandInHost::kActivity && c.method == method;
        }));
    }

    BridgeAdsController* ads = nullptr;
};

TEST_F(BridgeAdsTest, TheActivityStartsTheNetworkWithTheControllersObjectAndEntryPoint) {
    ASSERT_EQ(ActivityCallsOf("InitAds"), 1);
    const auto& call = *std::find_if(host->calls.begin(), host->calls.end(),
                                     [](auto& c) { return c.method == "InitAds"; });
    EXPECT_EQ(call.args, (std::vector<bingo::HostArg>{std::string("[GameManager]"),
                                                      std::string("OnAdEvent")}));
}

TEST_F(BridgeAdsTest, EventsWithoutCallbacksOnlyMoveTheReadyFlags) {
    // 5 marks the interstitial as ready and 1 the video. 2, 3 and 6 report on shows, and without a
    // callback they leave both flags alone.
    for (const char* code : {"5", "1", "2", "3", "6"}) Event(code);
    EXPECT_TRUE(ads->interstitialAdIsLoad);
    EXPECT_TRUE(ads->rewardVideoIsLoad);
    // 4 clears the interstitial's flag and 0 the video's.
    Event("4");
    Event("0");
    EXPECT_FALSE(ads->interstitialAdIsLoad);
    EXPECT_FALSE(ads->rewardVideoIsLoad);
}

TEST_F(BridgeAdsTest, WhatIsNotAnEventCodeIsIgnoredWithItsReason) {
    // The flag is raised first because a valid 4 would lower it: reading " 4" or "4.0" leniently
    // as 4 would fail the check below. 2147483648 is one more than a 32-bit signed integer can
    // hold.
    Event("5");
    for (const char* text : {"", "-1", "7", "2147483648", " 4", "4.0", "four"}) {
        Event(text);
        EXPECT_TRUE(ads->interstitialAdIsLoad) << text;
    }
    // Here the 4 is in the numeric code field and there is no data, so it must not count as an
    // event.
    host->outgoing.push_back(R"({"tag":"OnAdEvent","code":4})");
    Frame();
    EXPECT_TRUE(ads->interstitialAdIsLoad) << "no data";
    EXPECT_TRUE(
        Logged("second ad network event ignored: the event \"four\" is not a whole number"));
    EXPECT_TRUE(Logged("second ad network event ignored: the event code 7 is not one it knows"));
}

TEST_F(BridgeAdsTest, AVideosShowCallbackHearsOneResultSoADoubledReportPaysOnce) {
    std::vector<bool> shown;
    std::vector<bool> loaded;
    int closed = 0;
    ads->RequestVideo([&loaded](bool ok) { loaded.push_back(ok); });
    Event("0");
    Event("1");
    // The load callback stays set after its first report and hears both results, unlike a show
    // callback.
    EXPECT_EQ(loaded, (std::vector<bool>{false, true}));
    ads->ShowVideo([&shown](bool ok) { shown.push_back(ok); });
    EXPECT_FALSE(ads->rewardVideoIsLoad) << "showing clears the ready flag";
    Event("2");
    Event("2");
    Event("3");
    // The first 2 used up the callback, so neither the repeated 2 nor the 3 after it is heard.
    EXPECT_EQ(shown, std::vector<bool>{true});
    ads->ShowVideo([&shown](bool ok) { shown.push_back(ok); });
    // The same two codes the other way round: 3 reports false and ends the show, so the 2 that
    // follows can no longer turn it into a paid one.
    Event("3");
    Event("2");
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));

    Event("5");
    ads->ShowInterstitial([&closed] { ++closed; });
    EXPECT_FALSE(ads->interstitialAdIsLoad);
    // 6 reports the interstitial's close, and now that a callback is set it runs once.
    Event("6");
    EXPECT_EQ(closed, 1);
    for (const char* method : {"RequestVideo", "ShowVideo", "ShowInterstitial"}) {
        EXPECT_GE(ActivityCallsOf(method), 1) << method;
    }
}

}  // namespace
