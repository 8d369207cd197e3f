// The desktop sandbox host as the game meets it: the store's answers (never inside the call),
// its file of orders not yet consumed across a restart, and the photo picker, all scripted.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "platform/BillingResult.h"
#include "platform/HostMessage.h"
#include "platform/sandbox/SandboxHost.h"
#include "platform/sandbox/SandboxPurchaseFile.h"
#include "platform/sandbox/SandboxScriptedAnswers.h"
#include "runtime/core/AtomicFile.h"
#include "runtime/headless/DiskFaults.h"
#include "support/BridgeFixture.h"

namespace {

using bingo::SandboxPurchaseFile;
using Outcome = bingo::SandboxScriptedAnswers::StoreOutcome;

const std::string kCoins = std::string(settings::kAppId) + ".11kcoins";
const std::string kEgg = std::string(settings::kAppId) + ".egg";

class SandboxHostTest : public testsupport::BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // The answers are one shared object that the tests change as they go: store for the
        // outcome, storeDelaySeconds for the wait, photo for the file chosen.
        bingo::SandboxScriptedAnswers::Instance().scripted = true;
        sandbox = std::make_unique<bingo::SandboxHost>();
    }
    // Checks only that the host knows the method and takes its arguments. A purchase that is
    // declined or fails passes here too; its outcome comes later, through Delivered.
    void Billing(const std::string& method, std::vector<bingo::HostArg> args = {}) {
        ASSERT_TRUE(sandbox->CallStatic(settings::kAndroidBillingClass, method, args));
    }
    void StartStore() { Billing("InitGoogleIAP", {std::string("config"), std::string("[]")}); }
    // The messages the host hands over now, as (tag, code, data), a store result's data as its
    // product id; a success's order goes to `orders`.
    std::vector<std::tuple<std::string, int, std::string>> Delivered(
        std::vector<std::string>* orders = nullptr) {
        std::vector<std::tuple<std::string, int, std::string>> messages;
        // Handing a message over takes it off the host's queue, so a second call returns only what
        // has come since. The ASSERT inside leaves just the lambda for that message, not the test.
        sandbox->DeliverMessages([&](std::string_view text) {
            const auto reading = bingo::HostMessage::Read(text);
            const bingo::HostMessage& message = *reading.message;
            if (message.tag != "googleIap") {
                messages.emplace_back(message.tag, message.code, message.data.value_or(""));
                return;
            }
            std::string whyNot;
            const auto result = bingo::BillingResult::Read(message.data, &whyNot);
            ASSERT_TRUE(result) << whyNot;
            // An order id must be there exactly when the code is 1. A decline with code 2 and an
            // empty id gives true on both sides; a success without an id gives true against false
            // and fails.
            EXPECT_EQ(result->orderId.empty(), message.code != 1) << text;
            if (orders && !result->orderId.empty()) orders->push_back(result->orderId);
            messages.emplace_back(message.tag, message.code, result->productId);
        });
        return messages;
    }
    using Answers = std::vector<std::tuple<std::string, int, std::string>>;
    // Reads the file anew at each call, so it shows what a restarted program would find and not
    // what the host remembers.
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
    EXPECT_FALSE(sandbox->CallStatic(settings::kAndroidHostClass, "Vibrator", {}));
    // "Pay" takes the product id as text, so a number in its place is refused like an unknown
    // method.
    EXPECT_FALSE(sandbox->CallStatic(settings::kAndroidBillingClass, "Pay", {1}));
}

TEST_F(SandboxHostTest, EachScriptedOutcomeAnswersOnTheNextFrame) {
    StartStore();
    const std::tuple<Outcome, int> cases[] = {
        {Outcome::Approve, 1}, {Outcome::Decline, 2}, {Outcome::Fail, 0}};
    for (const auto& [outcome, code] : cases) {
        SCOPED_TRACE(code);
        bingo::SandboxScriptedAnswers::Instance().store = outcome;
        Billing("Pay", {kCoins});
        EXPECT_TRUE(Delivered().empty());  // never inside the frame of "Pay"
        Frame();
        EXPECT_EQ(Delivered(), (Answers{{"googleIap", code, kCoins}}));
    }
    // Three purchases were asked for, but only the approved one leaves an entry.
    EXPECT_EQ(OnDisk().size(), 1u) << "the approved order waits for the game to consume it";
}

TEST_F(SandboxHostTest, AnApprovedOrderStaysOnDiskAndComesAgainUntilTheGameConsumesIt) {
    StartStore();
    bingo::SandboxScriptedAnswers::Instance().storeDelaySeconds = 2;
    Billing("Pay", {kCoins});
    // The order is on disk as soon as "Pay" returns, two seconds before its answer is due, so
    // ending the program in between cannot lose it.
    ASSERT_EQ(OnDisk().size(), 1u);
    EXPECT_EQ(OnDisk()[0].productId, kCoins);
    Run(1);
    Billing("TryQueryPurchasesInApp");  // its answer is already on its way: not twice
    Frame();
    EXPECT_TRUE(Delivered().empty());
    // The delay runs from "Pay": one second has passed, and with 1.1 more the total is past the 2
    // seconds set above.
    Run(1.1);
    std::vector<std::string> orders;
    EXPECT_EQ(Delivered(&orders), (Answers{{"googleIap", 1, kCoins}}));
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0], std::to_string(OnDisk().at(0).order)) << "delivered is not consumed";
    Billing("TryQueryPurchasesInApp");
    Frame();
    // The list of orders grows from call to call, so orders[0] is the first delivery and orders[1]
    // the second.
    EXPECT_EQ(Delivered(&orders), (Answers{{"googleIap", 1, kCoins}}));
    EXPECT_EQ(orders[1], orders[0]) << "the same order again";

    Billing("ConsumePurchase", {orders[0]});
    // Consuming takes effect inside the call; no frame is needed before the entry leaves the file.
    EXPECT_TRUE(OnDisk().empty());
    Billing("TryQueryPurchasesInApp");
    // Consuming the same order again is accepted as a call, changes nothing and leaves a line in
    // the log.
    Billing("ConsumePurchase", {orders[0]});
    Frame();
    EXPECT_TRUE(Delivered().empty());
    EXPECT_TRUE(Logged("there is no order " + orders[0] + " to consume"));
}

TEST_F(SandboxHostTest, ANewStoreOnTheSameFolderDeliversWhatTheOldOneOwed) {
    StartStore();
    // Long enough that neither answer is delivered before the first host is replaced.
    bingo::SandboxScriptedAnswers::Instance().storeDelaySeconds = 60;
    Billing("Pay", {kCoins});
    Billing("Pay", {kEgg});
    const auto approved = OnDisk();
    sandbox = std::make_unique<bingo::SandboxHost>();  // the program was killed
    // The delay is still 60 seconds, yet one frame is enough: orders owed from an earlier run come
    // as soon as the store is set up, in the order they were bought and without a query.
    StartStore();
    Frame();
    std::vector<std::string> orders;
    EXPECT_EQ(Delivered(&orders), (Answers{{"googleIap", 1, kCoins}, {"googleIap", 1, kEgg}}));
    ASSERT_EQ(approved.size(), 2u);
    EXPECT_EQ(orders, (std::vector<std::string>{std::to_string(approved[0].order),
                                                std::to_string(approved[1].order)}));
    // Delivery leaves the file as it was, so the same orders would come again after another
    // restart.
    EXPECT_EQ(OnDisk(), approved);
}

TEST_F(SandboxHostTest, APurchaseTheStoreCannotRecordIsNotMade) {
    StartStore();
    auto disk = std::make_shared<rt::DiskFaults>();
    disk->SetFull(true);
    // The full disk is put in after the store is set up, so only the recording of the purchase
    // meets it. The player then gets a failure, code 0, because an approval that is not on disk
    // could be lost.
    rt::AtomicFile::Instance().SetFileOps(disk);
    Billing("Pay", {kCoins});
    Frame();
    EXPECT_EQ(Delivered(), (Answers{{"googleIap", 0, kCoins}}));
    EXPECT_TRUE(OnDisk().empty());
    EXPECT_TRUE(Logged("could not be recorded, so it is not made"));
}

TEST_F(SandboxHostTest, PurchasesTheStoreCannotMakeFail) {
    // This call is answered as well, not dropped: after the store is set up both failures arrive
    // together.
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
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // store reads it. The text is valid JSON, but the member holds a number where a list belongs.
    std::ofstream(SandboxPurchaseFile::Path()) << "{\"undelivered\": 5}";
    StartStore();
    Frame();
    EXPECT_TRUE(Delivered().empty());
    bool movedAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        // The dot at the end of the prefix matters: a file still under its own name does not count
        // as moved aside.
        movedAside |= entry.path().filename().string().starts_with("SandboxStore.json.");
    }
    EXPECT_TRUE(movedAside);
}

TEST_F(SandboxHostTest, APhotoRequestStoresTheScriptedFileOrAnswersZero) {
    const auto picture = dataDir / "in.png";
    // Binary mode keeps the line breaks inside the PNG signature as they are on every platform,
    // and the explicit length takes exactly its eight bytes.
    std::ofstream(picture, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8) << "rest";
    std::ofstream(dataDir / "notes.txt") << "not a picture";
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
        // Each case gets its own target, avater_1000.png to avater_1004.png, so the check that the
        // file exists cannot be met by the copy of an earlier case.
        const auto target = dataDir / ("avater_" + std::to_string(1000 + n++) + ".png");
        bingo::SandboxScriptedAnswers::Instance().photo = c.chosen;
        ASSERT_TRUE(
            sandbox->CallStatic(settings::kAndroidHostClass, "TakePhoto", {2, target.string()}));
        Frame();
        const auto answers = Delivered();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(std::get<0>(answers[0]), "takephoto");
        EXPECT_EQ(std::get<1>(answers[0]), c.code);
        // Success and file go together: after an answer of 0, nothing may be left at the target.
        EXPECT_EQ(std::filesystem::exists(target), c.code == 1);
    }
}

TEST(SandboxPurchaseFile, ReadsItsOwnTextBackAndRejectsAnythingElse) {
    // The order numbers need not follow each other; 1 and 7 must come back unchanged.
    const std::vector<bingo::SandboxPurchase> purchases = {{1, "a.egg"}, {7, "a.rocket"}};
    std::string whyNot;
    EXPECT_EQ(SandboxPurchaseFile::Parse(SandboxPurchaseFile::Serialize(purchases), &whyNot),
              purchases);
    // An order has to be a whole number above zero that occurs once, with a product id that is not
    // empty. 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit number, and the last
    // text has something after its end.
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
