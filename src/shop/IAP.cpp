/*
 * Turns a store answer into wallet changes, a saved record and messages to the screens.
 * IAP_BuyProductID wraps the screen's callback in one that runs DealResult first, and answers
 * without a waiting caller enter DealResult directly, so both paths credit alike. DealResult looks
 * the id up in ProductDict for currency; a one-off item instead raises a count in the wallet's
 * OwedPurchases, which TakeOwed lowers again. Init has to come before a purchase, since it creates
 * the store adapter.
 */
#include "shop/IAP.h"

#include "BuildSettings.h"
#include "common/MessageCenter.h"
#include "engine/SysDefine.h"
#include "record/RecordManager.h"
#include "shell/Debuger.h"
#include "shop/GoogleInAppPurchManager.h"

namespace bingo {
namespace {

std::string ProductId(const char* suffix) {
    return std::string(settings::kAppId) + "." + suffix;
}

// Purchase messages share one type; the key in info tells listeners which event it is, and the
// value is just 1.
void Announce(const char* info) {
    MessageCenter::SendMessage(SysDefine::MsgType_InAppPurchase, KeyValuesUpdate(info, int32_t{1}));
}

}  // namespace

// ProductDict and myGoods copy these strings on their first call, so that call must come after
// this file's static initialisation. A call from another file's static initialiser could copy ids
// that are still empty, and the tables would keep them.
const std::string IAP::ProductId_Key0 = ProductId("5keys");
const std::string IAP::ProductId_Key1 = ProductId("15keys");
const std::string IAP::ProductId_Key2 = ProductId("30keys");
const std::string IAP::ProductId_Key3 = ProductId("100keys");
const std::string IAP::ProductId_Key4 = ProductId("200keys");
const std::string IAP::ProductId_Key5 = ProductId("500keys");
const std::string IAP::ProductId_coins0 = ProductId("250kcoins");
const std::string IAP::ProductId_coins1 = ProductId("100kcoins");
const std::string IAP::ProductId_coins2 = ProductId("26kcoins");
const std::string IAP::ProductId_coins3 = ProductId("11kcoins");
const std::string IAP::ProductId_coins4 = ProductId("5kcoins");
const std::string IAP::ProductId_coins5 = ProductId("3kcoins");
const std::string IAP::ProductId_chips0 = ProductId("2500chips");
const std::string IAP::ProductId_chips1 = ProductId("1000chips");
const std::string IAP::ProductId_chips2 = ProductId("260chips");
const std::string IAP::ProductId_chips3 = ProductId("115chips");
const std::string IAP::ProductId_chips4 = ProductId("50chips");
const std::string IAP::ProductId_chips5 = ProductId("30chips");
const std::string IAP::ProductId_egg = ProductId("egg");
const std::string IAP::ProductId_extralBalls = ProductId("3balls");
const std::string IAP::ProductId_Rocket = ProductId("rocket");
const std::string IAP::ProductId_RemoveAds = ProductId("removeads");

const std::map<std::string, IAP::Grant>& IAP::ProductDict() {
    using enum Currency;
    // The amount comes from this table and not from the id's text: "11kcoins" grants 11500 coins.
    static const std::map<std::string, Grant> table = {
        {ProductId_Key0, {Keys, 5}},         {ProductId_Key1, {Keys, 15}},
        {ProductId_Key2, {Keys, 30}},        {ProductId_Key3, {Keys, 100}},
        {ProductId_Key4, {Keys, 200}},       {ProductId_Key5, {Keys, 500}},
        {ProductId_coins0, {Coins, 250000}}, {ProductId_coins1, {Coins, 100000}},
        {ProductId_coins2, {Coins, 26000}},  {ProductId_coins3, {Coins, 11500}},
        {ProductId_coins4, {Coins, 5000}},   {ProductId_coins5, {Coins, 3000}},
        {ProductId_chips0, {Chips, 2500}},   {ProductId_chips1, {Chips, 1000}},
        {ProductId_chips2, {Chips, 260}},    {ProductId_chips3, {Chips, 115}},
        {ProductId_chips4, {Chips, 50}},     {ProductId_chips5, {Chips, 30}},
    };
    return table;
}

const std::vector<std::string>& IAP::myGoods() {
    static const std::vector<std::string> goods = {
        ProductId_Key0,   ProductId_Key1,   ProductId_Key2,   ProductId_Key3,
        ProductId_Key4,   ProductId_Key5,   ProductId_coins0, ProductId_coins1,
        ProductId_coins2, ProductId_coins3, ProductId_coins4, ProductId_coins5,
        ProductId_chips0, ProductId_chips1, ProductId_chips2, ProductId_chips3,
        ProductId_chips4, ProductId_chips5, ProductId_egg,    ProductId_extralBalls,
        ProductId_Rocket,
    };
    return goods;
}

bool IAP::IsOneOffItem(const std::string& productId) {
    return productId == ProductId_egg || productId == ProductId_extralBalls ||
           productId == ProductId_Rocket;
}

void IAP::Init() {
    if (m_PurchManager) {
        m_PurchManager->TryQueryPurchasesInApp();
        return;
    }
    m_PurchManager = std::make_unique<GoogleInAppPurchManager>();
    m_PurchManager->Init();
}

void IAP::IAP_BuyProductID(const std::string& productId, BuyResult onBuyResult,
                           rt::ObjectHandle owner) {
    if (!m_PurchManager) {
        Debuger::LogError("IAP: the store is not started; no purchase of " + productId);
        return;
    }
    // A default handle means that no owner was given. Noting that here keeps such a caller, who is
    // always answered, apart from one whose owner has died.
    const bool owned = owner != rt::ObjectHandle();
    // The adapter stores this callback and belongs to this object through m_PurchManager, so the
    // captured pointer does not outlive the object.
    m_PurchManager->Purch(productId, [this, onBuyResult = std::move(onBuyResult), owner, owned](
                                         bool success, const std::string& id) {
        // Crediting comes before the owner check; after it, closing the screen would cost the
        // player the purchase.
        if (success) DealResult(true, id);
        if (!onBuyResult || (owned && !owner.IsAlive())) return;
        onBuyResult(success, id);
    });
}

void IAP::DealResult(bool isSuccess, const std::string& productId) {
    Debuger::Log(std::string("@@@@@: IAP: ") + (isSuccess ? "True" : "False") +
                 " ID: " + productId);
    if (!isSuccess) return;
    RecordManager& record = RecordManager::Instance();
    // Any purchase at all switches interstitial advertising off.
    record.SetForbiddenAds(true);
    // This goes out before the wallet changes below, so a listener must not count on the new
    // balance yet.
    Announce(SysDefine::MsgInfo_RemoveAdvertise);
    credited_.push_back(productId);

    CashAsset& wallet = record.GetCashAsset();
    if (const auto pack = ProductDict().find(productId); pack != ProductDict().end()) {
        const uint64_t amount = pack->second.amount;
        switch (pack->second.currency) {
            case Currency::Coins:
                wallet.AddCoin(amount);
                break;
            case Currency::Chips:
                wallet.AddChips(amount);
                break;
            case Currency::Keys:
                wallet.AddKeys(amount);
                break;
        }
        SaveRecord();
        return;
    }
    // An id in neither the table nor the one-off list, such as ProductId_RemoveAds, gets only the
    // advertising switch above.
    if (!IsOneOffItem(productId)) return;
    // Owed and on disk before any screen hears of it.
    ++wallet.OwedPurchases[productId];
    SaveRecord();
    if (productId == ProductId_egg) {
        Announce(SysDefine::MsgInfo_ToMeshEggUI);
    } else if (productId == ProductId_extralBalls) {
        Announce(SysDefine::MsgInfo_ExtraBall);
    } else {
        Announce(SysDefine::MsgInfo_BuyRocket);
    }
}

// TakeOwed erases an entry that reaches 0, so a missing id is the usual form of "none owed".
int32_t IAP::OwedCount(const std::string& productId) const {
    const auto& owed = RecordManager::Instance().GetCashAsset().OwedPurchases;
    const auto found = owed.find(productId);
    return found == owed.end() ? 0 : found->second;
}

bool IAP::TakeOwed(const std::string& productId) {
    auto& owed = RecordManager::Instance().GetCashAsset().OwedPurchases;
    const auto found = owed.find(productId);
    if (found == owed.end() || found->second <= 0) return false;
    // With 2 owed, the first call leaves 1, the second erases the entry and the third returns
    // false. The lower count is saved before the caller hears true, so a restart does not offer
    // the same item again.
    if (--found->second == 0) owed.erase(found);
    SaveRecord();
    return true;
}

std::vector<std::string> IAP::PendingProductIds() const {
    return m_PurchManager ? m_PurchManager->PendingIds() : std::vector<std::string>{};
}

void IAP::SaveRecord() {
    RecordManager::Instance().WriteRecord();
}

}  // namespace bingo
