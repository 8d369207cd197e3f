// The bridge itself: binding, routing host messages by tag, the photo request, mail and quit,
// and the follow-up dispatcher.
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "platform/CallAndroid.h"
#include "platform/MailtoAddress.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/PrefStore.h"
#include "shell/startup/SDKManager.h"
#include "support/BridgeFixture.h"

namespace {

using bingo::CallAndroid;

// Tests queue raw text at the host, and a frame hands it to the bridge, which picks the handler by
// the message's tag. What the bridge asks of the host is read from host->calls, and mail from the
// backend's opened addresses.
class CallAndroidTest : public testsupport::BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        bridge = CallAndroid::Instance();
        Frame();  // its first frame registers "takephoto"
    }
    // Takes the text as it is, so a test can also send broken JSON or leave fields out.
    void Send(const std::string& text) {
        host->outgoing.push_back(text);
        Frame();
    }

    CallAndroid* bridge = nullptr;
    // Code and data of each handled message; nullopt means the message had no data, which differs
    // from empty data.
    std::vector<std::pair<int, std::optional<std::string>>> heard;
};

TEST_F(CallAndroidTest, BindingTheHostClassSetsStrictModeOnce) {
    EXPECT_TRUE(bridge->HasSdkManager());
    // Asserted, because the lines below read the first recorded call.
    ASSERT_EQ(host->CallsOf("SetStrictMode"), 1);
    EXPECT_EQ(host->calls[0].className, settings::kAndroidHostClass);
    EXPECT_TRUE(host->calls[0].args.empty());
}

TEST_F(CallAndroidTest, MessagesReachTheLatestHandlerOfTheirTagAndNothingElse) {
    bridge->AddEvent("t", [this](int, const std::optional<std::string>&) {
        heard.push_back({0, "old"});
    });
    bridge->AddEvent("t", [this](int code, const std::optional<std::string>& data) {
        heard.push_back({code, data});
    });
    bridge->AddEvent("t", nullptr);  // no callback changes nothing
    Send(R"({"tag":"t","code":3,"data":"d"})");
    Send(R"({"tag":"t"})");
    Send(R"({"tag":"other","code":1})");
    Send("{broken");
    Send(R"({"tag":"t","code":"x"})");
    // Five messages give three entries. The first arrives whole; the second has neither field, so
    // it reads as -1 and no data; "x" is no integer and also reads as -1. The unknown tag and the
    // broken text add nothing, and no entry says "old", so the second handler replaced the first.
    EXPECT_EQ(heard, (std::vector<std::pair<int, std::optional<std::string>>>{
                         {3, "d"}, {-1, std::nullopt}, {-1, std::nullopt}}));
    EXPECT_TRUE(Logged("no handler for the tag \"other\""));
    EXPECT_TRUE(Logged("host message ignored: not valid JSON"));
    EXPECT_TRUE(Logged("\"code\" is not a 32-bit integer, read as absent"));

    bridge->RemoveEvent("t");
    Send(R"({"tag":"t","code":1})");
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(CallAndroidTest, APhotoRequestCompletesOnlyWhenThePictureWasStored) {
    int stored = 0;
    bridge->TakePhoto(2, "/data/avater_1000.png", [&stored] { ++stored; });
    ASSERT_EQ(host->CallsOf("TakePhoto"), 1);
    const auto& call = host->calls.back();
    EXPECT_EQ(call.args, (std::vector<bingo::HostArg>{2, std::string("/data/avater_1000.png")}));
    // Code 0 means no picture was stored. It still ends the request, which is why the code 1 after
    // it calls nothing.
    Send(R"({"tag":"takephoto","code":0})");
    EXPECT_EQ(stored, 0);
    Send(R"({"tag":"takephoto","code":1})");  // the request was already over
    EXPECT_EQ(stored, 0);

    bridge->TakePhoto(2, "/data/avater_1001.png", [&stored] { ++stored; });
    Send(R"({"tag":"takephoto","code":1})");
    Send(R"({"tag":"takephoto","code":1})");
    EXPECT_EQ(stored, 1);

    rt::GameObject& screen = scene().CreateObject("ProfilePanel");
    bridge->TakePhoto(
        2, "/data/avater_1002.png", [&stored] { ++stored; }, screen.Handle());
    // The screen goes while its request is still open, so the answer that follows must not call
    // back into it.
    scene().Destroy(screen);
    Frame();
    Send(R"({"tag":"takephoto","code":1})");
    EXPECT_EQ(stored, 1);
}

TEST_F(CallAndroidTest, WithoutTheHostClassNothingIsForwarded) {
    // The class has to be gone before the new bridge is made, as that one must find nothing to
    // bind. The recorded calls are cleared so that the old bridge's SetStrictMode does not count.
    host->classes.clear();
    host->calls.clear();
    scene().Destroy(bridge->GetGameObject());
    Frame();
    CallAndroid* unbound = CallAndroid::Instance();
    EXPECT_FALSE(unbound->HasSdkManager());
    unbound->TakePhoto(1, "x.png", [] {});
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(CallAndroidTest, MailPartsArePercentEncodedAndOpenedThroughThePlatform) {
    bridge->SendEmail("help@example.com", "Feedback From Bingo [PC]  0.1", "a&b=c?d#e\nü");
    ASSERT_EQ(backend.opened.size(), 1u);
    // Each space becomes %20, so the double space stays double. The line break becomes %0A, and ü
    // its two UTF-8 bytes, C3 and BC. An & left as it is would start a new field of the address.
    EXPECT_EQ(backend.opened[0],
              "mailto:help@example.com?subject=Feedback%20From%20Bingo%20%5BPC%5D%20%200.1"
              "&body=a%26b%3Dc%3Fd%23e%0A%C3%BC");
    EXPECT_EQ(bingo::MailtoAddress("a&b@x.org", "", ""), "mailto:a%26b@x.org?subject=&body=");
}

TEST_F(CallAndroidTest, QuitGameSavesThePreferencesThenQuits) {
    rt::Prefs().SetInt("Probe", 7);
    bridge->QuitGame();
    EXPECT_TRUE(engine->QuitRequested());
    // A second store reads the file from disk, so the 7 cannot come from the preferences held in
    // memory.
    rt::PrefStore reread;
    reread.Open(dataDir / "Preferences.json");
    EXPECT_EQ(reread.GetInt("Probe", 0), 7);
}

TEST_F(CallAndroidTest, DoSomethingFollowsUpOnItsCodeAndThenClearsIt) {
    rt::GameObject& root = scene().CreateObject("ClientAPP");
    bingo::SDKManager& followUp = root.AddComponent<bingo::SDKManager>();
    Frame();
    ASSERT_EQ(bingo::SDKManager::Instance(), &followUp);
    // Each pair is the code set and the code expected afterwards: 2 is followed up and cleared to
    // 0, while 5 stays as it was.
    const std::pair<int, int> cases[] = {{2, 0}, {5, 5}, {0, 0}};
    for (const auto& [code, after] : cases) {
        followUp.DoType = code;
        Send(R"({"tag":"DoSomething"})");  // the host hands control back
        EXPECT_EQ(followUp.DoType, after) << code;
    }
}

}  // namespace
