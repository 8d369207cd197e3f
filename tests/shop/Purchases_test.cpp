// Buying through the purchase facade over a stand-in billing plug-in: what each result credits,
// announces and saves, which callbacks run, when the store is asked again, and when it is told
// to consume an order (the ledger of credited orders, saves that fail, the most a wallet holds).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "common/MessageCenter.h"
#include "record/RecordManager.h"
#include "runtime/core/AtomicFile.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/PrefStore.h"
#include "runtime/headless/DiskFaults.h"
#include "shop/GoogleInAppPurchManager.h"
#include "shop/IAP.h"
#include "support/BridgeFixture.h"
#include "tables/SysDefine.h"

namespace {

using bingo::IAP;
using bingo::SysDefine;

// Plays the store's side of a purchase. Tests send store results, let frames pass, and then
// compare the wallet, the messages heard, the saves and the calls that reached the plug-in.
class PurchasesTest : public testsupport::BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        listener = bingo::DelMessageDelivery(
            [this](const bingo::KeyValuesUpdate& kv) { purchaseMessages.push_back(kv.Key()); });
        coinListener = bingo::DelMessageDelivery(
            [this](const bingo::KeyValuesUpdate& kv) { walletMessages.push_back(kv.Key()); });
        noticeListener = bingo::DelMessageDelivery(
            [this](const bingo::KeyValuesUpdate& kv) { notices.push_back(kv.Text()); });
        // The listeners are registered before the facade starts, so messages sent during its start
        // are recorded too.
        bingo::MessageCenter::AddMsgListener(SysDefine::MsgType_InAppPurchase, listener);
        bingo::MessageCenter::AddMsgListener(SysDefine::MsgType_CashAsset, coinListener);
        bingo::MessageCenter::AddMsgListener(SysDefine::MsgType_ShowMsgBox, noticeListener);
        iap = IAP::Instance();
        iap->Init();
        Frame();
    }

    int Count(const std::vector<std::string>& messages, const char* key) const {
        return static_cast<int>(std::count(messages.begin(), messages.end(), key));
    }
    // Asks the record manager on each call, so a test that reads the record again compares the
    // current wallet.
    bingo::CashAsset& Wallet() { return bingo::RecordManager::Instance().GetCashAsset(); }
    // The orders the store was told to consume, in order.
    std::vector<std::string> Consumed() const {
        std::vector<std::string> orders;
        // Filters the recorded calls by method name. The order id is the first argument of each
        // consume call, and repeats are kept, so a test can see an order acknowledged more than
        // once.
        for (const auto& call : host->calls) {
            if (call.method == "ConsumePurchase")
                orders.push_back(std::get<std::string>(call.args[0]));
        }
        return orders;
    }

    IAP* iap = nullptr;
    // Kept as members so that the handlers stay with the fixture, whose lists they write to.
    bingo::DelMessageDelivery listener, coinListener, noticeListener;
    std::vector<std::string> purchaseMessages, walletMessages, notices;
    // What purchase callbacks reported, in order. Only the callbacks that a test passes in write
    // here.
    std::vector<std::pair<bool, std::string>> results;
};

TEST_F(PurchasesTest, StartOffersTheCatalogueAndLaterStartsAskAgain) {
    ASSERT_EQ(host->CallsOf("InitGoogleIAP"), 1);
    const auto& init = host->calls.back();
    EXPECT_EQ(init.className, settings::kAndroidBillingClass);
    ASSERT_EQ(init.args.size(), 2u);
    // The second argument carries the catalogue as a JSON array, and the checks below pin its
    // length and its first, tenth and last entries.
    const auto goods = nlohmann::json::parse(std::get<std::string>(init.args[1]));
    ASSERT_EQ(goods.size(), 21u);
    EXPECT_EQ(goods[0], std::string(settings::kAppId) + ".5keys");
    EXPECT_EQ(goods[9], std::string(settings::kAppId) + ".11kcoins");
    EXPECT_EQ(goods[20], std::string(settings::kAppId) + ".rocket");
    EXPECT_EQ(host->CallsOf("SetStrictMode"), 1);  // the bridge bound the host class

    // A second start does not set up billing again; it asks the store for purchases already made.
    iap->Init();
    EXPECT_EQ(host->CallsOf("InitGoogleIAP"), 1);
    EXPECT_EQ(host->CallsOf("TryQueryPurchasesInApp"), 1);
}

TEST_F(PurchasesTest, ElevenThousandCoinsCreditElevenAndAHalfThousandOnceWithOneSave) {
    const uint64_t coins = Wallet().Coin();
    iap->IAP_BuyProductID(IAP::ProductId_coins3,
                          [this](bool ok, const std::string& id) { results.emplace_back(ok, id); });
    ASSERT_EQ(host->CallsOf("Pay"), 1);
    EXPECT_EQ(std::get<std::string>(host->calls.back().args[0]), IAP::ProductId_coins3);
    // The purchase is pending from the request on, before any answer has come.
    EXPECT_EQ(iap->PendingProductIds(), std::vector<std::string>{IAP::ProductId_coins3});
    Run(1);
    EXPECT_EQ(Wallet().Coin(), coins);  // nothing before the store answers

    // A result of 1 is a success, which credits the pack. Later tests use 0 and 6 as failures.
    SendStoreResult(1, IAP::ProductId_coins3);
    Frame();
    EXPECT_EQ(Wallet().Coin(), coins + 11500);
    // One message for the whole credit, however many coins it holds.
    EXPECT_EQ(Count(walletMessages, SysDefine::MsgInfo_CashAsset_CoinChange), 1);
    EXPECT_EQ(purchaseMessages, std::vector<std::string>{SysDefine::MsgInfo_RemoveAdvertise});
    EXPECT_EQ(SavesOfRecord(), 1);
    EXPECT_TRUE(bingo::RecordManager::Instance().ForbiddenAds());
    // The switch for advertising is kept in the preferences, apart from the saved record.
    EXPECT_TRUE(rt::Prefs().ToJson().contains("Option_ForbiddenAds"));
    EXPECT_EQ(results, (std::vector<std::pair<bool, std::string>>{{true, IAP::ProductId_coins3}}));
    EXPECT_TRUE(iap->PendingProductIds().empty());
    EXPECT_EQ(iap->CreditedSinceStart(), std::vector<std::string>{IAP::ProductId_coins3});
    // An older plug-in names no order: nothing to consume, and a second delivery of it could
    // not be told from a new purchase.
    EXPECT_TRUE(Consumed().empty());
    EXPECT_TRUE(Logged("names no order for " + IAP::ProductId_coins3));
}

TEST_F(PurchasesTest, AnOrderDeliveredAgainIsOnlyAcknowledgedAcrossARestartToo) {
    const uint64_t coins = Wallet().Coin();
    iap->IAP_BuyProductID(IAP::ProductId_coins3,
                          [this](bool ok, const std::string& id) { results.emplace_back(ok, id); });
    SendStoreResult(1, IAP::ProductId_coins3, "GPA.1");
    Frame();
    EXPECT_EQ(Wallet().Coin(), coins + 11500);
    EXPECT_EQ(SavesOfRecord(), 1);
    // The ledger holds the order id, which is what lets a later delivery be recognised.
    EXPECT_EQ(Wallet().CreditedOrders.Orders(), std::vector<std::string>{"GPA.1"});
    EXPECT_EQ(Consumed(), std::vector<std::string>{"GPA.1"}) << "consumed once it is on disk";

    // The same order again, with another purchase of the pack waiting: acknowledged only, and
    // the waiting caller still waits for its own order.
    iap->IAP_BuyProductID(IAP::ProductId_coins3,
                          [this](bool ok, const std::string& id) { results.emplace_back(ok, id); });
    SendStoreResult(1, IAP::ProductId_coins3, "GPA.1");
    Frame();
    // Reads the record back from disk, so the next delivery can be recognised only if the ledger
    // was saved along with the coins.
    bingo::RecordManager::Instance().ReadRecord();  // the next start
    SendStoreResult(1, IAP::ProductId_coins3, "GPA.1");
    Frame();
    EXPECT_EQ(Wallet().Coin(), coins + 11500);
    // A known order changes nothing in the wallet, so it causes no further save.
    EXPECT_EQ(SavesOfRecord(), 1);
    // Three deliveries give three consume calls. A repeat is acknowledged each time, so that the
    // store can stop delivering it.
    EXPECT_EQ(Consumed(), (std::vector<std::string>{"GPA.1", "GPA.1", "GPA.1"}));
    // The result list still has its single entry: the repeated order must not answer the caller
    // waiting for the second purchase.
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(iap->PendingProductIds(), std::vector<std::string>{IAP::ProductId_coins3});
    EXPECT_TRUE(Logged("order GPA.1 (" + IAP::ProductId_coins3 + ") was credited before"));

    SendStoreResult(1, IAP::ProductId_coins3, "GPA.2");
    Frame();
    // A new order id is a new purchase, even for the same product: twice 11,500 makes 23,000.
    EXPECT_EQ(Wallet().Coin(), coins + 23000);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(Wallet().CreditedOrders.Orders(), (std::vector<std::string>{"GPA.1", "GPA.2"}));
}

TEST_F(PurchasesTest, EachOrderOfAOneOffItemIsOwedOnceAndTakingOneLeavesTheOthersOwed) {
    for (const std::string& id :
         {IAP::ProductId_egg, IAP::ProductId_extralBalls, IAP::ProductId_Rocket}) {
        SCOPED_TRACE(id);
        // Two purchases before the item is used, the first delivered twice: two owed.
        for (const char* order : {"A", "A", "B"}) {
            // The product id is part of the order name, so the three products never share an order
            // in the ledger.
            SendStoreResult(1, id, id + "-" + order);
            Frame();
        }
        // Deliveries A, A and B count as two orders, because the second A is already known.
        EXPECT_EQ(iap->OwedCount(id), 2);
        EXPECT_TRUE(iap->TakeOwed(id));
        EXPECT_EQ(iap->OwedCount(id), 1);
        // The record is read again after one item was taken, so both the taking and the remaining
        // debt must have been saved.
        bingo::RecordManager::Instance().ReadRecord();
        EXPECT_EQ(iap->OwedCount(id), 1) << "the other stays owed across a restart";
        EXPECT_TRUE(iap->TakeOwed(id));
        // Both paid once: a delivery of either again owes nothing more.
        SendStoreResult(1, id, id + "-A");
        // Taking an item does not remove its order from the ledger. Otherwise these late
        // deliveries would make it owed again.
        SendStoreResult(1, id, id + "-B");
        Frame();
        EXPECT_EQ(iap->OwedCount(id), 0);
        // With nothing owed, taking reports false and does not push the count below zero.
        EXPECT_FALSE(iap->TakeOwed(id));
    }
}

TEST_F(PurchasesTest, AnOrderWhoseSaveFailsIsConsumedOnlyOnceItsSaveReachesTheDisk) {
    auto disk = std::make_shared<rt::DiskFaults>();
    // From here on writes to disk fail, while the record in memory can still change.
    disk->SetFull(true);
    rt::AtomicFile::Instance().SetFileOps(disk);
    const uint64_t coins = Wallet().Coin();
    const uint64_t chips = Wallet().Chips();
    SendStoreResult(1, IAP::ProductId_coins3, "GPA.1");
    SendStoreResult(1, IAP::ProductId_chips4, "GPA.2");
    Run(1);
    // In play at once, but the store keeps both orders: the player is told so, once.
    EXPECT_EQ(Wallet().Coin(), coins + 11500);
    EXPECT_EQ(Wallet().Chips(), chips + 50);
    EXPECT_TRUE(Consumed().empty());
    // Orders that are credited but not yet on disk wait here in the order they arrived. Consuming
    // them now could lose the purchase if the game ended before a save.
    EXPECT_EQ(iap->AwaitingSave(), (std::vector<std::string>{"GPA.1", "GPA.2"}));
    // Two orders failed to save, yet there is a single notice.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("It is kept for you"), std::string::npos) << notices[0];

    // Delivered again meanwhile (a re-query): known, so not credited twice, and still kept.
    SendStoreResult(1, IAP::ProductId_coins3, "GPA.1");
    // A new order while the disk is still full. It joins the waiting ones without another notice.
    SendStoreResult(1, IAP::ProductId_chips5, "GPA.3");
    Frame();
    EXPECT_EQ(Wallet().Coin(), coins + 11500);
    EXPECT_TRUE(Consumed().empty());
    EXPECT_EQ(notices.size(), 1u) << "told once while the saves keep failing";

    // Space again: the next save that reaches the disk lets the store consume the orders.
    disk->SetFull(false);
    Frame();
    // Free space alone is not enough: an order is released by a save that succeeds, not by the
    // passing of a frame.
    EXPECT_TRUE(Consumed().empty());
    ASSERT_TRUE(bingo::RecordManager::Instance().WriteRecord());
    Frame();
    // GPA.1 was delivered twice but waited once, so it is consumed once, and the arrival order is
    // kept.
    EXPECT_EQ(Consumed(), (std::vector<std::string>{"GPA.1", "GPA.2", "GPA.3"}));
    EXPECT_TRUE(iap->AwaitingSave().empty());
}

TEST_F(PurchasesTest, APackTheWalletCannotHoldIsNotSoldAndOneDeliveredAnywayStaysWithTheStore) {
    constexpr uint64_t kMost = bingo::CashAsset::kMaxBalance;
    // Leaves room for 1,000 coins, far less than the 250,000 in the pack bought next.
    Wallet().SetCoin(kMost - 1000);
    iap->IAP_BuyProductID(IAP::ProductId_coins0);
    // The refusal comes before the store is asked, so the player is not charged and nothing is
    // left pending.
    EXPECT_EQ(host->CallsOf("Pay"), 0);
    EXPECT_TRUE(iap->PendingProductIds().empty());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("is not for sale now"), std::string::npos) << notices[0];
    // What still fits is sold.
    iap->IAP_BuyProductID(IAP::ProductId_chips5);
    // The limit is checked against the balance that a pack adds to. A full coin balance does not
    // block chips.
    EXPECT_EQ(host->CallsOf("Pay"), 1);

    // Bought before the wallet filled up, delivered now: not credited, not consumed, told once.
    for (int delivery = 0; delivery < 2; ++delivery) {
        // The same order arrives twice, as a store that was not told to consume it may deliver it
        // again.
        SendStoreResult(1, IAP::ProductId_coins0, "GPA.9");
        Frame();
    }
    EXPECT_EQ(Wallet().Coin(), kMost - 1000);
    EXPECT_EQ(SavesOfRecord(), 0);
    EXPECT_TRUE(Consumed().empty());
    // One notice from the refused sale and one for this order, although it was delivered twice.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_NE(notices[1].find("no room for the 250,000 coins"), std::string::npos) << notices[1];

    // With room again the next delivery credits it in full.
    Wallet().SetCoin(5000);
    // The order was not entered in the ledger when it was turned away, so it still counts as new:
    // 5,000 and 250,000 make 255,000.
    SendStoreResult(1, IAP::ProductId_coins0, "GPA.9");
    Frame();
    EXPECT_EQ(Wallet().Coin(), 255000u);
    EXPECT_EQ(Consumed(), std::vector<std::string>{"GPA.9"});
}

TEST_F(PurchasesTest, ProductsWithoutCurrencySwitchAdsOffAndWriteNoSave) {
    // The second id is not in the catalogue. A success for it switches advertising off all the
    // same but grants nothing.
    for (const std::string& id : {IAP::ProductId_RemoveAds, std::string("com.other.game.gems")}) {
        SCOPED_TRACE(id);
        purchaseMessages.clear();
        // A copy and not a reference, because a reference would change along with the wallet and
        // the comparison would prove nothing.
        const bingo::CashAsset before = Wallet();
        iap->IAP_BuyProductID(id);
        SendStoreResult(1, id);
        Frame();
        EXPECT_TRUE(bingo::RecordManager::Instance().ForbiddenAds());
        EXPECT_EQ(purchaseMessages, std::vector<std::string>{SysDefine::MsgInfo_RemoveAdvertise});
        EXPECT_EQ(Wallet(), before);
        EXPECT_EQ(SavesOfRecord(), 0);
    }
}

TEST_F(PurchasesTest, ASecondPurchaseOfTheSameIdKeepsOnlyItsCallbackAndCreditsOnce) {
    const uint64_t chips = Wallet().Chips();
    // This callback would record the word first, so its absence from the results shows that the
    // second request replaced it.
    iap->IAP_BuyProductID(IAP::ProductId_chips4, [this](bool, const std::string&) {
        results.emplace_back(false, "first");
    });
    iap->IAP_BuyProductID(IAP::ProductId_chips4,
                          [this](bool ok, const std::string& id) { results.emplace_back(ok, id); });
    SendStoreResult(1, IAP::ProductId_chips4);
    Frame();
    EXPECT_EQ(Wallet().Chips(), chips + 50);
    EXPECT_EQ(results, (std::vector<std::pair<bool, std::string>>{{true, IAP::ProductId_chips4}}));
    EXPECT_EQ(SavesOfRecord(), 1);
}

TEST_F(PurchasesTest, AnEggDeliveredWithoutACallerIsOwedUntilAScreenTakesIt) {
    const bingo::CashAsset before = Wallet();
    // No purchase was requested in this run, so no callback is waiting and the egg has to be kept
    // as owed.
    SendStoreResult(1, IAP::ProductId_egg);  // a re-query at lobby start
    Frame();
    // The advertising message comes before the item's own message.
    EXPECT_EQ(purchaseMessages, (std::vector<std::string>{SysDefine::MsgInfo_RemoveAdvertise,
                                                          SysDefine::MsgInfo_ToMeshEggUI}));
    EXPECT_EQ(Wallet().Coin(), before.Coin());
    EXPECT_EQ(Wallet().Chips(), before.Chips());
    EXPECT_EQ(iap->OwedCount(IAP::ProductId_egg), 1);
    EXPECT_EQ(SavesOfRecord(), 1);
    // No egg was open to take it: the player is told it waits.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("golden egg is paid for and waits for you"), std::string::npos)
        << notices[0];

    // The owed egg is in the save file: a restart still owes it, and taking it saves once.
    bingo::RecordManager::Instance().ReadRecord();
    EXPECT_EQ(iap->OwedCount(IAP::ProductId_egg), 1);
    EXPECT_TRUE(iap->TakeOwed(IAP::ProductId_egg));
    EXPECT_FALSE(iap->TakeOwed(IAP::ProductId_egg));
    // One save for the delivery and one for taking the egg. The second attempt found nothing owed
    // and wrote nothing.
    EXPECT_EQ(SavesOfRecord(), 2);
    bingo::RecordManager::Instance().ReadRecord();
    EXPECT_EQ(iap->OwedCount(IAP::ProductId_egg), 0);
}

TEST_F(PurchasesTest, AnEggTakenByTheOpenEggAsItIsAnnouncedNeedsNoNotice) {
    // An open egg takes what it hears of at once.
    const bingo::DelMessageDelivery egg([this](const bingo::KeyValuesUpdate& kv) {
        // Takes the egg inside the announcement itself. The debt must therefore be recorded before
        // the message goes out, and the notice decided after it.
        if (kv.Key() == SysDefine::MsgInfo_ToMeshEggUI) iap->TakeOwed(IAP::ProductId_egg);
    });
    bingo::MessageCenter::AddMsgListener(SysDefine::MsgType_InAppPurchase, egg);
    SendStoreResult(1, IAP::ProductId_egg, "GPA.egg");
    Frame();
    // The handler is local to this test, so it is removed before it goes out of scope.
    bingo::MessageCenter::RemoveMsgListener(SysDefine::MsgType_InAppPurchase, egg);
    EXPECT_EQ(iap->OwedCount(IAP::ProductId_egg), 0);
    EXPECT_TRUE(notices.empty());
}

TEST_F(PurchasesTest, EachOneOffItemIsAnnouncedUnderItsOwnKey) {
    const std::pair<std::string, const char*> items[] = {
        {IAP::ProductId_egg, SysDefine::MsgInfo_ToMeshEggUI},
        {IAP::ProductId_extralBalls, SysDefine::MsgInfo_ExtraBall},
        {IAP::ProductId_Rocket, SysDefine::MsgInfo_BuyRocket},
    };
    for (const auto& [id, key] : items) {
        SCOPED_TRACE(id);
        purchaseMessages.clear();
        // Calls the result handler directly, without the plug-in or a frame, so the messages can
        // be checked right after it returns.
        iap->DealResult(true, id);
        // The last message is the item's own, since the one for advertising is sent first.
        EXPECT_EQ(purchaseMessages.back(), key);
        EXPECT_EQ(iap->OwedCount(id), 1);
    }
}

TEST_F(PurchasesTest, FailuresWithinAMinuteLeadToOneRequeryAndTheCallerHearsNothing) {
    iap->IAP_BuyProductID(IAP::ProductId_Key0,
                          [this](bool ok, const std::string& id) { results.emplace_back(ok, id); });
    SendStoreResult(0, IAP::ProductId_Key0);
    Run(30);
    SendStoreResult(6, IAP::ProductId_Key0);
    // The failures come at 0 s and 30 s, and this is 59 s. Two more seconds pass the minute
    // counted from the first failure, so the second one did not restart the wait.
    Run(29);
    EXPECT_EQ(host->CallsOf("TryQueryPurchasesInApp"), 0);
    Run(2);
    EXPECT_EQ(host->CallsOf("TryQueryPurchasesInApp"), 1);
    Run(120);
    // The second failure does not start a wait of its own either; that would have led to another
    // query at about 90 s.
    EXPECT_EQ(host->CallsOf("TryQueryPurchasesInApp"), 1);
    EXPECT_TRUE(results.empty());
    // The stored callback still waits: the re-query's success reaches it.
    EXPECT_EQ(iap->PendingProductIds(), std::vector<std::string>{IAP::ProductId_Key0});
    // A failure leaves the callback stored, so a success found later still answers the original
    // caller.
    SendStoreResult(1, IAP::ProductId_Key0);
    Frame();
    EXPECT_EQ(results, (std::vector<std::pair<bool, std::string>>{{true, IAP::ProductId_Key0}}));
}

TEST_F(PurchasesTest, ASuccessAfterItsScreenHasGoneCreditsAndCallsNothing) {
    rt::GameObject& screen = scene().CreateObject("GamePanel");
    const uint64_t keys = Wallet().Keys();
    iap->IAP_BuyProductID(
        IAP::ProductId_Key1,
        [this](bool ok, const std::string& id) { results.emplace_back(ok, id); }, screen.Handle());
    // A failure first, so that the callback is still stored when its screen is destroyed.
    SendStoreResult(0, IAP::ProductId_Key1);
    Frame();
    // The callback was tied to this object by its handle. Once the object is gone the keys are
    // still credited, but the callback must not run.
    scene().Destroy(screen);
    Frame();
    SendStoreResult(1, IAP::ProductId_Key1);
    Frame();
    EXPECT_EQ(Wallet().Keys(), keys + 15);
    EXPECT_TRUE(results.empty());
}

TEST_F(PurchasesTest, WithoutTheBillingPluginPurchasesDoNothing) {
    // Only the host class remains, so the billing class can no longer be found.
    host->classes = {settings::kAndroidHostClass};
    host->calls.clear();
    iap->IAP_BuyProductID(IAP::ProductId_coins0);
    iap->IAP_BuyProductID("");
    EXPECT_EQ(host->CallsOf("Pay"), 0);
    // The named product is still recorded as pending although no payment call was made. The empty
    // id is not recorded at all.
    EXPECT_EQ(iap->PendingProductIds(), std::vector<std::string>{IAP::ProductId_coins0});
}

TEST(PriceSteps, GetCostReadsTheSixStepsAndNothingElse) {
    bingo::GoogleInAppPurchManager store;
    // The whole text has to be a step from 1 to 6. A number with a letter after it, such as 2x,
    // gives 0 and is not read as 2.
    const std::pair<const char*, int> cases[] = {{"1", 9999}, {"4", 999}, {"6", 299}, {"0", 0},
                                                 {"7", 0},    {"2x", 0},  {"", 0},    {"-1", 0}};
    for (const auto& [id, cents] : cases) EXPECT_EQ(store.GetCost(id), cents) << id;
}

}  // namespace
