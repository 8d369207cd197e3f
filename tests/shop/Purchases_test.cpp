// Buying through the purchase facade over a stand-in billing plug-in: what each result credits,
// announces and saves, which callbacks run, and when the store is asked again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "common/MessageCenter.h"
#include "engine/SysDefine.h"
#include "record/RecordManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/PrefStore.h"
#include "shop/GoogleInAppPurchManager.h"
#include "shop/IAP.h"
#include "support/BridgeFixture.h"

namespace {

using bingo::IAP;
using bingo::SysDefine;

// The tests play the store: they call IAP as a screen would, inspect the calls that reach the fake
// host, then send a result back and run a frame so that it is handled. Two listeners record the
// message keys for purchases and for the wallet, and the results list records the callbacks. A
// store result of 1 is a success; 0 and 6 are used as failures.
class PurchasesTest : public testsupport::BridgeTest {
  protected:
    // The base set-up comes first because Init calls into the host it prepares. The listeners are
    // added before Init, so messages sent during start-up are recorded too.
    void SetUp() override {
        BridgeTest::SetUp();
        // Both delegates capture this and append to the fixture's lists, so the order of the keys
        // is the order of sending.
        listener = bingo::DelMessageDelivery(
            [this](const bingo::KeyValuesUpdate& kv) { purchaseMessages.push_back(kv.Key()); });
        coinListener = bingo::DelMessageDelivery(
            [this](const bingo::KeyValuesUpdate& kv) { walletMessages.push_back(kv.Key()); });
        bingo::MessageCenter::AddMsgListener(SysDefine::MsgType_InAppPurchase, listener);
        bingo::MessageCenter::AddMsgListener(SysDefine::MsgType_CashAsset, coinListener);
        iap = IAP::Instance();
        iap->Init();
        Frame();
    }

    int Count(const std::vector<std::string>& messages, const char* key) const {
        return static_cast<int>(std::count(messages.begin(), messages.end(), key));
    }
    bingo::CashAsset& Wallet() { return bingo::RecordManager::Instance().GetCashAsset(); }

    IAP* iap = nullptr;
    bingo::DelMessageDelivery listener, coinListener;
    std::vector<std::string> purchaseMessages, walletMessages;
    std::vector<std::pair<bool, std::string>> results;
};

TEST_F(PurchasesTest, StartOffersTheCatalogueAndLaterStartsAskAgain) {
    // Init has already run once in SetUp, which accounts for the single InitGoogleIAP call.
    ASSERT_EQ(host->CallsOf("InitGoogleIAP"), 1);
    const auto& init = host->calls.back();
    EXPECT_EQ(init.className, settings::kAndroidBillingClass);
    ASSERT_EQ(init.args.size(), 2u);
    // The second argument is a JSON array of product ids. Its size and its first, tenth and last
    // entries are checked, so a reordered or shortened catalogue fails.
    const auto goods = nlohmann::json::parse(std::get<std::string>(init.args[1]));
    ASSERT_EQ(goods.size(), 21u);
    EXPECT_EQ(goods[0], std::string(settings::kAppId) + ".5keys");
    EXPECT_EQ(goods[9], std::string(settings::kAppId) + ".11kcoins");
    EXPECT_EQ(goods[20], std::string(settings::kAppId) + ".rocket");
    EXPECT_EQ(host->CallsOf("SetStrictMode"), 1);  // the bridge bound the host class

    iap->Init();
    // A second Init does not set billing up again; it asks for existing purchases instead.
    EXPECT_EQ(host->CallsOf("InitGoogleIAP"), 1);
    EXPECT_EQ(host->CallsOf("TryQueryPurchasesInApp"), 1);
}

TEST_F(PurchasesTest, ElevenThousandCoinsCreditElevenAndAHalfThousandOnceWithOneSave) {
    const uint64_t coins = Wallet().Coin();
    iap->IAP_BuyProductID(IAP::ProductId_coins3,
                          [this](bool ok, const std::string& id) { results.emplace_back(ok, id); });
    ASSERT_EQ(host->CallsOf("Pay"), 1);
    EXPECT_EQ(std::get<std::string>(host->calls.back().args[0]), IAP::ProductId_coins3);
    EXPECT_EQ(iap->PendingProductIds(), std::vector<std::string>{IAP::ProductId_coins3});
    Run(1);
    EXPECT_EQ(Wallet().Coin(), coins);  // nothing before the store answers

    SendStoreResult(1, IAP::ProductId_coins3);
    Frame();
    EXPECT_EQ(Wallet().Coin(), coins + 11500);
    EXPECT_EQ(Count(walletMessages, SysDefine::MsgInfo_CashAsset_CoinChange), 1);
    // A currency pack sends no purchase key of its own: the wallet message covers the coins, and
    // the purchase type carries only the switch-off of ads.
    EXPECT_EQ(purchaseMessages, std::vector<std::string>{SysDefine::MsgInfo_RemoveAdvertise});
    EXPECT_EQ(SavesOfRecord(), 1);
    EXPECT_TRUE(bingo::RecordManager::Instance().ForbiddenAds());
    // The ads flag is kept in the preferences, while the coins go into the record's save.
    EXPECT_TRUE(rt::Prefs().ToJson().contains("Option_ForbiddenAds"));
    EXPECT_EQ(results, (std::vector<std::pair<bool, std::string>>{{true, IAP::ProductId_coins3}}));
    EXPECT_TRUE(iap->PendingProductIds().empty());
    EXPECT_EQ(iap->CreditedSinceStart(), std::vector<std::string>{IAP::ProductId_coins3});
}

TEST_F(PurchasesTest, ProductsWithoutCurrencySwitchAdsOffAndWriteNoSave) {
    // The second id is in no catalogue, yet a success for it still switches ads off.
    for (const std::string& id : {IAP::ProductId_RemoveAds, std::string("com.other.game.gems")}) {
        SCOPED_TRACE(id);
        // Cleared on each pass, because the switch-off is announced again even when ads are
        // already off.
        purchaseMessages.clear();
        // A copy is needed: Wallet returns a reference, which would follow a change and make the
        // comparison below meaningless.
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
    iap->IAP_BuyProductID(IAP::ProductId_chips4, [this](bool, const std::string&) {
        results.emplace_back(false, "first");
    });
    // Pending callbacks are kept by product id, so this one replaces the first. One success then
    // pays 50 chips once and calls only the second.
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
    SendStoreResult(1, IAP::ProductId_egg);  // a re-query at lobby start
    Frame();
    // The ads key comes first and the egg's own key last; other tests rely on that order when they
    // read the last message.
    EXPECT_EQ(purchaseMessages, (std::vector<std::string>{SysDefine::MsgInfo_RemoveAdvertise,
                                                          SysDefine::MsgInfo_ToMeshEggUI}));
    EXPECT_EQ(Wallet().Coin(), before.Coin());
    EXPECT_EQ(Wallet().Chips(), before.Chips());
    EXPECT_EQ(iap->OwedCount(IAP::ProductId_egg), 1);
    EXPECT_EQ(SavesOfRecord(), 1);

    // The owed egg is in the save file: a restart still owes it, and taking it saves once.
    bingo::RecordManager::Instance().ReadRecord();
    EXPECT_EQ(iap->OwedCount(IAP::ProductId_egg), 1);
    // The first take lowers the count from 1 to 0 and saves; the second finds nothing owed and
    // returns false without a save, so the total is 2 and not 3.
    EXPECT_TRUE(iap->TakeOwed(IAP::ProductId_egg));
    EXPECT_FALSE(iap->TakeOwed(IAP::ProductId_egg));
    EXPECT_EQ(SavesOfRecord(), 2);
    bingo::RecordManager::Instance().ReadRecord();
    EXPECT_EQ(iap->OwedCount(IAP::ProductId_egg), 0);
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
        // The result goes straight to DealResult and not through the host, so it is handled within
        // the call and no frame is needed.
        iap->DealResult(true, id);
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
    // 59 seconds have now passed since the first failure and 29 since the second. The re-query
    // comes by second 61, so the minute runs from the first failure and the second neither
    // restarts it nor adds a re-query.
    Run(29);
    EXPECT_EQ(host->CallsOf("TryQueryPurchasesInApp"), 0);
    Run(2);
    EXPECT_EQ(host->CallsOf("TryQueryPurchasesInApp"), 1);
    Run(120);
    EXPECT_EQ(host->CallsOf("TryQueryPurchasesInApp"), 1);
    // A failure is not passed to the callback, which stays stored for a later success.
    EXPECT_TRUE(results.empty());
    // The stored callback still waits: the re-query's success reaches it.
    EXPECT_EQ(iap->PendingProductIds(), std::vector<std::string>{IAP::ProductId_Key0});
    SendStoreResult(1, IAP::ProductId_Key0);
    Frame();
    EXPECT_EQ(results, (std::vector<std::pair<bool, std::string>>{{true, IAP::ProductId_Key0}}));
}

TEST_F(PurchasesTest, ASuccessAfterItsScreenHasGoneCreditsAndCallsNothing) {
    rt::GameObject& screen = scene().CreateObject("GamePanel");
    const uint64_t keys = Wallet().Keys();
    // The screen's handle ties the callback to that object's life. The failure below leaves the
    // callback stored, so the screen can go while it still waits.
    iap->IAP_BuyProductID(
        IAP::ProductId_Key1,
        [this](bool ok, const std::string& id) { results.emplace_back(ok, id); }, screen.Handle());
    SendStoreResult(0, IAP::ProductId_Key1);
    Frame();
    scene().Destroy(screen);
    Frame();
    SendStoreResult(1, IAP::ProductId_Key1);
    Frame();
    // The credit does not depend on the screen: 15 keys are paid although the callback is dropped
    // with its owner.
    EXPECT_EQ(Wallet().Keys(), keys + 15);
    EXPECT_TRUE(results.empty());
}

TEST_F(PurchasesTest, WithoutTheBillingPluginPurchasesDoNothing) {
    // Only the host class is left, so the billing class cannot be found and no Pay call is made.
    host->classes = {settings::kAndroidHostClass};
    host->calls.clear();
    iap->IAP_BuyProductID(IAP::ProductId_coins0);
    iap->IAP_BuyProductID("");
    EXPECT_EQ(host->CallsOf("Pay"), 0);
    // The real id is still noted as pending, while the empty one is turned away before that.
    EXPECT_EQ(iap->PendingProductIds(), std::vector<std::string>{IAP::ProductId_coins0});
}

// The price lookup works on a bare manager, so no bridge fixture is needed. Prices are in cents,
// 999 being $9.99, and the whole text must match a step: 2x is not read as 2.
TEST(PriceSteps, GetCostReadsTheSixStepsAndNothingElse) {
    bingo::GoogleInAppPurchManager store;
    const std::pair<const char*, int> cases[] = {{"1", 9999}, {"4", 999}, {"6", 299}, {"0", 0},
                                                 {"7", 0},    {"2x", 0},  {"", 0},    {"-1", 0}};
    for (const auto& [id, cents] : cases) EXPECT_EQ(store.GetCost(id), cents) << id;
}

}  // namespace
