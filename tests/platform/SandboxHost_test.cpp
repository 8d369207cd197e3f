// The desktop sandbox host as the game meets it: the store's answers (never inside the call),
// its file of undelivered purchases across a restart, and the photo picker, all scripted.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "platform/HostMessage.h"
#include "platform/sandbox/SandboxHost.h"
#include "platform/sandbox/SandboxPurchaseFile.h"
#include "platform/sandbox/SandboxScriptedAnswers.h"
#include "support/BridgeFixture.h"

namespace {

using bingo::SandboxPurchaseFile;
using Outcome = bingo::SandboxScriptedAnswers::StoreOutcome;

// Product ids begin with the app's id. One that begins differently is answered as failed, as a
// later test checks.
const std::string kCoins = std::string(settings::kAppId) + ".11kcoins";
const std::string kEgg = std::string(settings::kAppId) + ".egg";

// Drives the sandbox host directly: a purchase or photo request goes in as a call, and its answer
// is picked up with Delivered() once enough frames have run.
class SandboxHostTest : public testsupport::BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        bingo::SandboxScriptedAnswers::Instance().scripted = true;
        sandbox = std::make_unique<bingo::SandboxHost>();
    }
    void Billing(const std::string& method, std::vector<bingo::HostArg> args = {}) {
        ASSERT_TRUE(sandbox->CallStatic(settings::kAndroidBillingClass, method, args));
    }
    // Needed before a purchase can succeed; a purchase asked for earlier is answered with code 0.
    void StartStore() { Billing("InitGoogleIAP", {std::string("config"), std::string("[]")}); }
    // The messages the host hands over now, as (tag, code, data).
    std::vector<std::tuple<std::string, int, std::string>> Delivered() {
        std::vector<std::tuple<std::string, int, std::string>> messages;
        sandbox->DeliverMessages([&](std::string_view text) {
            const auto reading = bingo::HostMessage::Read(text);
            // A message without data shows up with an empty text, so the two cannot be told apart
            // in the result.
            messages.emplace_back(reading.message->tag, reading.message->code,
                                  reading.message->data.value_or(""));
        });
        return messages;
    }
    // Loads the file anew at each call, so it shows what a restarted program would find.
    std::vector<bingo::SandboxPurchase> OnDisk() { return SandboxPurchaseFile::Load().purchases; }

    std::unique_ptr<bingo::SandboxHost> sandbox;
};

TEST_F(SandboxHostTest, OffersTheBridgeClassAndThePluginsOfThePhoneOnly) {
    EXPECT_TRUE(sandbox->BindClass(settings::kAndroidHostClass));
    EXPECT_TRUE(sandbox->BindClass(settings::kAndroidBillingClass));
    EXPECT_TRUE(sandbox->BindClass(settings::kAndroidAdsClass));
    EXPECT_TRUE(sandbox->BindClass(settings::kAndroidOfferwallClass));
    EXPECT_FALSE(sandbox->BindClass("com.other.Thing"));
    EXPECT_TRUE(sandbox->CallStatic(settings::kAndroidHostClass, "SetStrictMode", {}));
    // Knowing the class is not enough: an unknown method is refused, and so is Pay with a number
    // where the product's id belongs.
    EXPECT_FALSE(sandbox->CallStatic(settings::kAndroidHostClass, "Vibrator", {}));
    EXPECT_FALSE(sandbox->CallStatic(settings::kAndroidBillingClass, "Pay", {1}));
}

TEST_F(SandboxHostTest, EachScriptedOutcomeAnswersOnTheNextFrame) {
    StartStore();
    // Approval answers 1, refusal 2 and failure 0. The product's id comes back in all three cases,
    // so the game can tell which purchase is meant.
    const std::tuple<Outcome, int> cases[] = {
        {Outcome::Approve, 1}, {Outcome::Decline, 2}, {Outcome::Fail, 0}};
    for (const auto& [outcome, code] : cases) {
        SCOPED_TRACE(code);
        bingo::SandboxScriptedAnswers::Instance().store = outcome;
        Billing("Pay", {kCoins});
        EXPECT_TRUE(Delivered().empty());  // never inside the frame of "Pay"
        Frame();
        EXPECT_EQ(
            Delivered(),
            (std::vector<std::tuple<std::string, int, std::string>>{{"googleIap", code, kCoins}}));
    }
    // The approved purchase has left the file with its delivery, and the other two outcomes leave
    // nothing in it.
    EXPECT_TRUE(OnDisk().empty());
}

TEST_F(SandboxHostTest, AnApprovedPurchaseStaysOnDiskUntilItsAnswerIsDelivered) {
    StartStore();
    // The answer is due 2 seconds after Pay. The first check comes after 1 second and a frame, too
    // early, and the next 1.1 seconds carry the time past 2.
    bingo::SandboxScriptedAnswers::Instance().storeDelaySeconds = 2;
    Billing("Pay", {kCoins});
    // The purchase is in the file as soon as Pay returns, so a program killed before the answer
    // does not lose it.
    ASSERT_EQ(OnDisk().size(), 1u);
    EXPECT_EQ(OnDisk()[0].productId, kCoins);
    Run(1);
    Billing("TryQueryPurchasesInApp");  // its answer is already on its way: not twice
    Frame();
    EXPECT_TRUE(Delivered().empty());
    Run(1.1);
    EXPECT_EQ(Delivered().size(), 1u);
    EXPECT_TRUE(OnDisk().empty());
    // A delivered purchase is no longer owed, so asking again brings nothing.
    Billing("TryQueryPurchasesInApp");
    Frame();
    EXPECT_TRUE(Delivered().empty());
}

TEST_F(SandboxHostTest, ANewStoreOnTheSameFolderDeliversWhatTheOldOneOwed) {
    StartStore();
    // Far longer than the test runs, so neither purchase is answered before the host is replaced.
    bingo::SandboxScriptedAnswers::Instance().storeDelaySeconds = 60;
    Billing("Pay", {kCoins});
    Billing("Pay", {kEgg});
    // The old host gets no chance to deliver anything first, so what the new one knows has to come
    // from the file.
    sandbox = std::make_unique<bingo::SandboxHost>();  // the program was killed
    StartStore();
    // One frame is enough: purchases found in the file do not wait out the 60 seconds again, and
    // they come in the order they were made.
    Frame();
    EXPECT_EQ(Delivered(), (std::vector<std::tuple<std::string, int, std::string>>{
                               {"googleIap", 1, kCoins}, {"googleIap", 1, kEgg}}));
    EXPECT_TRUE(OnDisk().empty());
}

// Both purchases are answered, with code 0 instead of silence: the first came before
// InitGoogleIAP, the second names a product of another app.
TEST_F(SandboxHostTest, PurchasesTheStoreCannotMakeFail) {
    Billing("Pay", {kCoins});  // before the store is set up
    StartStore();
    Billing("Pay", {std::string("com.other.game.gems")});
    Frame();
    const auto answers = Delivered();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(std::get<1>(answers[0]), 0);
    EXPECT_EQ(std::get<1>(answers[1]), 0);
    EXPECT_TRUE(OnDisk().empty());
}

TEST_F(SandboxHostTest, AnUnreadableStoreFileIsMovedAsideAndTheStoreStartsEmpty) {
    // Valid JSON, but a number stands where the list of purchases belongs. It is written before
    // StartStore so that the store finds it when it is set up.
    std::ofstream(SandboxPurchaseFile::Path()) << "{\"undelivered\": 5}";
    StartStore();
    Frame();
    EXPECT_TRUE(Delivered().empty());
    bool movedAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        // The dot at the end keeps the live file from matching, so only a name with something
        // added counts.
        movedAside |= entry.path().filename().string().starts_with("SandboxStore.json.");
    }
    EXPECT_TRUE(movedAside);
}

TEST_F(SandboxHostTest, APhotoRequestStoresTheScriptedFileOrAnswersZero) {
    const auto picture = dataDir / "in.png";
    // The temporary stream closes the file at the end of the statement, so the contents are on
    // disk before the host reads them.
    std::ofstream(picture, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8) << "rest";
    std::ofstream(dataDir / "notes.txt") << "not a picture";
    // No value stands for a player who chose nothing. The missing file and the folder are choices
    // that cannot be copied, and they give the same code 0.
    struct Case {
        std::optional<std::filesystem::path> chosen;
        int code;
    } cases[] = {
        // Any file is copied as it is, as a phone's picker does; the game checks what it got.
        {picture, 1},
        {std::nullopt, 0},
        {dataDir / "notes.txt", 1},
        {dataDir / "gone.png", 0},
        {dataDir, 0}};
    int n = 0;
    for (const Case& c : cases) {
        // A new name for each case, from 1000 to 1004, so that a file copied earlier cannot decide
        // the check at the end.
        const auto target = dataDir / ("avater_" + std::to_string(1000 + n++) + ".png");
        bingo::SandboxScriptedAnswers::Instance().photo = c.chosen;
        ASSERT_TRUE(
            sandbox->CallStatic(settings::kAndroidHostClass, "TakePhoto", {2, target.string()}));
        Frame();
        const auto answers = Delivered();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(std::get<0>(answers[0]), "takephoto");
        EXPECT_EQ(std::get<1>(answers[0]), c.code);
        // The file and the code have to agree: after a 0 nothing may be left under the target's
        // name.
        EXPECT_EQ(std::filesystem::exists(target), c.code == 1);
    }
}

TEST(SandboxPurchaseFile, ReadsItsOwnTextBackAndRejectsAnythingElse) {
    // Order numbers may leave gaps, as 1 and 7 do here, and must come back unchanged.
    const std::vector<bingo::SandboxPurchase> purchases = {{1, "a.egg"}, {7, "a.rocket"}};
    std::string whyNot;
    EXPECT_EQ(SandboxPurchaseFile::Parse(SandboxPurchaseFile::Serialize(purchases), &whyNot),
              purchases);
    // The rules for a record, broken one at a time: a list of entries, each with a whole order
    // number from 1 up that is used once and a product id that is not empty. 18446744073709551615
    // is 2^64 - 1, the largest unsigned 64-bit number, and is rejected although it is whole. Text
    // after the object spoils the file as well.
    const char* bad[] = {
        "[]",
        R"({"undelivered":{}})",
        R"({"undelivered":[{"order":1}]})",
        R"({"undelivered":[{"order":0,"productId":"a"}]})",
        R"({"undelivered":[{"order":1,"productId":"a"},{"order":1,"productId":"b"}]})",
        R"({"undelivered":[{"order":1,"productId":""}]})",
        R"({"undelivered":[{"order":1.5,"productId":"a"}]})",
        R"({"undelivered":[{"order":18446744073709551615,"productId":"a"}]})",
        R"({"undelivered":[]} x)",
    };
    for (const char* text : bad) {
        EXPECT_FALSE(SandboxPurchaseFile::Parse(text, &whyNot)) << text;
        EXPECT_FALSE(whyNot.empty());
    }
}

}  // namespace
