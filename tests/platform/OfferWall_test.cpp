// The offer wall's start: the switch file fetched from a local server on a device's first
// start, the device's group kept for good, the plug-in connected only in the group that starts
// it, and every unreadable answer leaving the offer wall off without deciding anything.
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "platform/ads/AdNetworkEvent.h"
#include "platform/ads/MainAdsController.h"
#include "platform/ads/OfferWallController.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/PrefStore.h"
#include "runtime/net/HttpGet.h"
#include "support/BridgeFixture.h"
#include "support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
using bingo::OfferWallController;
using State = OfferWallController::State;
using bingo::AdNetworkEvent;
using Kind = AdNetworkEvent::Kind;

class OfferWallTest : public testsupport::BridgeTest {
  protected:
    // The base SetUp has to run first, since host and engine are used right after it. The hook
    // polls the HTTP client once per frame; a finished request reaches the controller only through
    // such a poll.
    void SetUp() override {
        BridgeTest::SetUp();
        host->classes.push_back(settings::kAndroidOfferwallClass);
        host->classes.push_back(settings::kAndroidAdsClass);
        engine->AddFrameHook([] { rt::HttpGet::Instance().Poll(); });
    }
    // The ad network's consent step, answered as the network reports it.
    void AnswerConsent(const std::vector<AdNetworkEvent>& answers) {
        // Init comes before the first answer, and each answer gets a frame of its own, so they are
        // handled one by one in the order given.
        bingo::MainAdsController::Instance()->Init("interstitial", "rewarded", true, true);
        for (const AdNetworkEvent& answer : answers) {
            host->Send(AdNetworkEvent::kTag, static_cast<int>(answer.kind), answer.Data());
            Frame();
        }
    }
    // The successful path takes two events. What the player chose is only in canRequestAds of the
    // second.
    static std::vector<AdNetworkEvent> Gathered(bool consent) {
        return {{.kind = Kind::ConsentInfoUpdated},
                {.kind = Kind::ConsentGathered, .canRequestAds = consent}};
    }
    // The user consent of the plug-in's privacy settings, or "" when they were not set.
    std::string PrivacyConsent() const {
        // The first SetPrivacy call with four arguments decides the result, so a test that checks
        // several cases has to clear host->calls between them. A consent of another type gives
        // "(not text)", which differs from both "1" and "0" and from a call never made.
        for (const auto& call : host->calls) {
            if (call.method != "SetPrivacy" || call.args.size() != 4) continue;
            const auto* consent = std::get_if<std::string>(&call.args[1]);
            return consent ? *consent : "(not text)";
        }
        return "";
    }
    // The controller as the scene places it; it starts on the next frame.
    OfferWallController& Place() {
        // The fields can still be set after AddComponent because nothing reads them before the
        // next frame. The tests rely on the same gap when they change limits, usedWeb or usedCut
        // on the wall returned here.
        OfferWallController& wall =
            scene().CreateObject("OfferWallController").AddComponent<OfferWallController>();
        wall.url = server.Url("/offerwall");
        return wall;
    }
    // Frames until the switch file's answer has been handled.
    void Fetch(OfferWallController& wall) {
        // The first frame starts the controller, which may send a request; with a stored group
        // there is none and the wait is skipped. The wait blocks for up to 20 seconds of real
        // time, and the two frames after it leave room for the poll to hand over the answer and
        // for the controller to act on it.
        Frame();
        if (const auto& request = wall.SwitchRequest()) {
            ASSERT_TRUE(request->WaitFinished(20s));
        }
        Frame();
        Frame();
    }
    // Asking HasKey first tells a device that has no group yet from one whose group is stored;
    // GetInt alone would return its default for the former.
    std::optional<int> Group() const {
        if (!rt::Prefs().HasKey(OfferWallController::kGroupKey)) return std::nullopt;
        return rt::Prefs().GetInt(OfferWallController::kGroupKey);
    }
    // The class is compared too, so a method of the same name on another plug-in is not counted.
    int PluginCallsOf(const std::string& method) const {
        return static_cast<int>(std::count_if(host->calls.begin(), host->calls.end(), [&](auto& c) {
            return c.className == settings::kAndroidOfferwallClass && c.method == method;
        }));
    }

    testsupport::LocalHttpServer server;
};

TEST_F(OfferWallTest, AShareOfAHundredKeepsTheDeviceOffForGood) {
    // The two ends of the range fix the group, 100 giving off here and 0 giving on in the next
    // test, so neither depends on chance. The line break after the number must not make it
    // unreadable.
    server.Reply(200, "100\n");
    OfferWallController& wall = Place();
    Fetch(wall);
    EXPECT_TRUE(Logged("states: 100"));
    EXPECT_EQ(Group(), OfferWallController::kGroupOff);
    EXPECT_EQ(wall.GetState(), State::Off);
    EXPECT_EQ(PluginCallsOf("Connect"), 0);
    // The preferences were flushed: the group is on disk.
    rt::PrefStore reread;
    reread.Open(dataDir / "Preferences.json");
    EXPECT_EQ(reread.GetInt(OfferWallController::kGroupKey, -1), OfferWallController::kGroupOff);
}

TEST_F(OfferWallTest, AShareOfZeroConnectsThePluginWithItsKeyAndPrivacySettings) {
    // The consent is answered before the wall is placed; with the question still open the wall
    // would stop at AwaitingConsent.
    AnswerConsent(Gathered(true));
    server.Reply(200, "0");
    OfferWallController& wall = Place();
    Fetch(wall);
    EXPECT_EQ(Group(), OfferWallController::kGroupOn);
    ASSERT_EQ(PluginCallsOf("Connect"), 1);
    const auto connect = std::find_if(host->calls.begin(), host->calls.end(),
                                      [](auto& c) { return c.method == "Connect"; });
    EXPECT_EQ(connect->args, (std::vector<bingo::HostArg>{std::string(settings::kOfferwallKey)}));
    const auto privacy = std::find_if(host->calls.begin(), host->calls.end(),
                                      [](auto& c) { return c.method == "SetPrivacy"; });
    ASSERT_NE(privacy, host->calls.end());
    // HostArg is a variant, and comparing variants compares the type held as well as the value.
    // The number 1 and the text "1" are thus not interchangeable here.
    EXPECT_EQ(privacy->args, (std::vector<bingo::HostArg>{int32_t{1}, std::string("1"), int32_t{1},
                                                          std::string("1YYY")}));
    EXPECT_EQ(wall.GetState(), State::Connecting);
    // Connect alone leaves the state at Connecting. The plug-in's own event, sent by the host and
    // handled in the next frame, completes it.
    host->Send(OfferWallController::kEventTag, 1, "9.1");
    Frame();
    EXPECT_EQ(wall.GetState(), State::Connected);
    EXPECT_TRUE(Logged("offer wall version: 9.1"));
    for (const auto& line : logLines) {
        EXPECT_EQ(line.find(settings::kOfferwallKey), std::string::npos) << "the key is secret";
    }
}

TEST_F(OfferWallTest, AnUnreadableSwitchFileLeavesTheOfferWallOffAndDecidesNothing) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        const char* logged;
    };
    // Each case breaks one thing. The 404 comes with a body of "0", which would connect the
    // plug-in if it were read; 101 is the first number past the range; and the huge body is 1 +
    // 65536 = 65537 bytes, one more than allowed.
    const Case cases[] = {
        {"missing", 404, "0", "HTTP status 404"},
        {"not a number", 200, "<html>offer wall</html>", "not one whole number"},
        {"out of range", 200, "101", "not one whole number"},
        {"empty", 200, "", "the switch file is empty"},
        {"huge", 200, "0" + std::string(64 * 1024, ' '), "longer than 65536 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Reply(c.status, c.body);
        // Without this, the message of an earlier case could satisfy the check of a later one.
        logLines.clear();
        OfferWallController& wall = Place();
        Fetch(wall);
        EXPECT_EQ(wall.GetState(), State::Off);
        EXPECT_EQ(Group(), std::nullopt) << "the next start asks again";
        EXPECT_TRUE(Logged("The offer wall stays off in this run"));
        EXPECT_TRUE(Logged(c.logged));
        // The wall goes before the next case places its own. As no case stores a group, each new
        // wall asks the server again.
        scene().Destroy(wall.GetGameObject());
        Frame();
    }
    EXPECT_EQ(PluginCallsOf("Connect"), 0);
}

TEST_F(OfferWallTest, ASlowServerLeavesTheOfferWallOffWhileTheGameGoesOn) {
    server.Silent();
    OfferWallController& wall = Place();
    // Set before the first frame, since the request starts in it and has to take this limit along.
    wall.limits.totalTimeout = 300ms;
    Frame();
    // The game's frames run on while the request waits on its worker.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(wall.GetState(), State::Fetching);
    // The request is already out, so here Fetch only waits for its time limit to pass and lets the
    // controller handle the failure.
    Fetch(wall);
    EXPECT_EQ(wall.GetState(), State::Off);
    EXPECT_EQ(Group(), std::nullopt);
}

TEST_F(OfferWallTest, AStoredGroupIsUsedWithoutAskingTheServer) {
    AnswerConsent(Gathered(true));
    // Both groups run against one host and one server, so the checks after the loop cover them
    // together: the single Connect belongs to the on group, and no request line means that neither
    // wall asked.
    for (const int group : {OfferWallController::kGroupOff, OfferWallController::kGroupOn}) {
        rt::Prefs().SetInt(OfferWallController::kGroupKey, group);
        OfferWallController& wall = Place();
        Frame();
        EXPECT_EQ(wall.SwitchRequest(), nullptr);
        EXPECT_EQ(wall.GetState(),
                  group == OfferWallController::kGroupOff ? State::Off : State::Connecting);
        scene().Destroy(wall.GetGameObject());
        Frame();
    }
    EXPECT_EQ(server.LastRequestLine(), "");
    EXPECT_EQ(PluginCallsOf("Connect"), 1);
}

TEST_F(OfferWallTest, ThePrivacySettingsCarryWhatThePlayerAnsweredTheConsentStep) {
    struct Case {
        const char* name;
        std::vector<AdNetworkEvent> answers;
        const char* consent;
    };
    const Case cases[] = {
        {"given", Gathered(true), "1"},
        {"refused", Gathered(false), "0"},
        {"form failed",
         {{.kind = Kind::ConsentInfoUpdated},
          {.kind = Kind::ConsentFailed, .message = "form broke", .errorCode = 7}},
         "0"},
        {"information failed",
         {{.kind = Kind::ConsentInfoFailed, .message = "offline", .errorCode = 2}},
         "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A stored on group lets the wall skip the switch file and go straight to the consent
        // question.
        rt::Prefs().SetInt(OfferWallController::kGroupKey, OfferWallController::kGroupOn);
        OfferWallController& wall = Place();
        // Init without any answer keeps the consent step open, and a whole second of frames must
        // not move the wall past it.
        bingo::MainAdsController::Instance()->Init("interstitial", "rewarded", true, true);
        Run(1);
        EXPECT_EQ(wall.GetState(), State::AwaitingConsent) << "the player has not answered yet";
        EXPECT_EQ(PluginCallsOf("Connect"), 0);
        EXPECT_EQ(PrivacyConsent(), "");
        AnswerConsent(c.answers);
        Frame();
        EXPECT_EQ(wall.GetState(), State::Connecting);
        EXPECT_EQ(PrivacyConsent(), c.consent);

        scene().Destroy(wall.GetGameObject());
        // The ads controller has to go as well, or the next case would start with this one's
        // answer. The frame carries out both removals, and clearing the calls keeps PrivacyConsent
        // from finding this case's SetPrivacy.
        scene().Destroy(bingo::MainAdsController::Find()->GetGameObject());
        Frame();
        host->calls.clear();
    }
}

TEST_F(OfferWallTest, WithoutTheSwitchFileOrTheCutTheServerIsNeverAsked) {
    OfferWallController& byShare = Place();
    // Without the switch file the group comes from the share set in the game. Either group may
    // result, so the test asks only that one was stored.
    byShare.usedWeb = false;
    Frame();
    EXPECT_TRUE(Group().has_value()) << "chosen with the share of 70";
    scene().Destroy(byShare.GetGameObject());
    Frame();

    // The group stored by the first half would otherwise still be there, and the check below that
    // none is stored would fail.
    rt::Prefs().DeleteKey(OfferWallController::kGroupKey);
    OfferWallController& always = Place();
    // Without the cut no group is needed: the wall connects at once and stores nothing, so a later
    // start with the cut would still have its choice to make.
    always.usedCut = false;
    Frame();
    EXPECT_EQ(always.GetState(), State::Connecting);
    EXPECT_EQ(Group(), std::nullopt);
    EXPECT_EQ(server.LastRequestLine(), "");
}

}  // namespace
