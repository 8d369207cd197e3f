/*
 * Sells the game's products and turns the store's answers into wallet credit, owed items and
 * announcements. A purchase leaves through IAP_BuyProductID and comes back through DealResult,
 * which checks the ledger, then the room, changes the wallet, saves, and only then queues the
 * order for consumption. That queue, awaitingSave_, is shared with Update, which keeps trying
 * until the record reports the order on disk. One-off items take a second step: DealResult raises
 * an owed count in the wallet and TakeOwed lowers it. Init has to run before a purchase can start.
 */
#include "shop/IAP.h"

#include <algorithm>

#include "BuildSettings.h"
#include "common/Debuger.h"
#include "common/MessageCenter.h"
#include "record/RecordManager.h"
#include "runtime/core/Log.h"
#include "shell/UT_Helper.h"
#include "shop/GoogleInAppPurchManager.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

std::string ProductId(const char* suffix) {
    return std::string(settings::kAppId) + "." + suffix;
}

// The message carries only the name of the event and a 1, not the product or its order, so a
// listener tells the items apart by that name and reads the owed count for the rest.
void Announce(const char* info) {
    MessageCenter::SendMessage(SysDefine::MsgType_InAppPurchase, KeyValuesUpdate(info, int32_t{1}));
}

const char* CurrencyName(IAP::Currency currency) {
    switch (currency) {
        case IAP::Currency::Coins:
            return "coins";
        case IAP::Currency::Chips:
            return "chips";
        case IAP::Currency::Keys:
            return "keys";
    }
    // Reached only by a value outside the enum; the three currencies return above.
    return "";
}

uint64_t Balance(const CashAsset& wallet, IAP::Currency currency) {
    switch (currency) {
        case IAP::Currency::Coins:
            return wallet.Coin();
        case IAP::Currency::Chips:
            return wallet.Chips();
        case IAP::Currency::Keys:
            return wallet.Keys();
    }
    return 0;
}

// Makes no check of its own: DealResult has to ask HasRoomFor before it comes here.
void Credit(CashAsset& wallet, const IAP::Grant& grant) {
    switch (grant.currency) {
        case IAP::Currency::Coins:
            wallet.AddCoin(grant.amount);
            break;
        case IAP::Currency::Chips:
            wallet.AddChips(grant.amount);
            break;
        case IAP::Currency::Keys:
            wallet.AddKeys(grant.amount);
            break;
    }
}

std::string MostText() {
    return UT_Helper::FormatThousands(CashAsset::kMaxBalance);
}

constexpr const char* kKeptWhileSavesFail =
    "Your purchase could not be saved on this device just now. It is kept for you: the store "
    "delivers it again until the game has saved it.";
constexpr const char* kEggWaits =
    "Your golden egg is paid for and waits for you: tap the egg in a round to open it.";

}  // namespace

// These strings are built while the program starts, before main. The two tables below copy them on
// their first call, so neither may be asked for from a static initialiser elsewhere, which could
// run before these ids exist.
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
    // The amount paid is the one in this table, not the one in the product's suffix: "11kcoins"
    // pays 11500. An id missing here counts as no pack, so HasRoomFor lets it through and
    // DealResult pays no currency for it.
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

// The remove-ads product is not in this list, though DealResult still handles a result for it.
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
    // The adapter is stored before it is started, so that a result arriving during its Init
    // already finds m_PurchManager set and its order can be consumed.
    m_PurchManager = std::make_unique<GoogleInAppPurchManager>();
    m_PurchManager->Init();
}

bool IAP::HasRoomFor(const std::string& productId) {
    const auto pack = ProductDict().find(productId);
    if (pack == ProductDict().end()) return true;
    const uint64_t balance =
        Balance(RecordManager::Instance().GetCashAsset(), pack->second.currency);
    // The amounts are unsigned, so the first test must come before the subtraction: a balance
    // above the limit would wrap round to a huge amount of room. Filling the wallet exactly is
    // allowed: 5 below the limit, a pack of 5 keys fits and one of 15 does not.
    return balance <= CashAsset::kMaxBalance &&
           pack->second.amount <= CashAsset::kMaxBalance - balance;
}

void IAP::IAP_BuyProductID(const std::string& productId, BuyResult onBuyResult,
                           rt::ObjectHandle owner) {
    if (!m_PurchManager) {
        Debuger::LogError("IAP: the store is not started; no purchase of " + productId);
        return;
    }
    if (!HasRoomFor(productId)) {
        // The lookup cannot throw: HasRoomFor is false only for an id that is in the table. The
        // buyer's callback is not called on this path; the notice is the only answer.
        const Grant& pack = ProductDict().at(productId);
        rt::Log::Info("IAP: " + productId + " is not sold: the wallet cannot hold it");
        UT_Helper::ShowMsgBox(
            "This pack would take your " + std::string(CurrencyName(pack.currency)) +
            " past the most a wallet can hold (" + MostText() + "), so it is not for sale now.");
        return;
    }
    // Noted now because the callback must tell two cases apart later: no owner was given, so the
    // result is passed on, or an owner was given and has died, so it is dropped.
    const bool owned = owner != rt::ObjectHandle();
    // The store adapter credits the result (DealResult) before the caller hears of it.
    m_PurchManager->Purch(productId, [onBuyResult = std::move(onBuyResult), owner, owned](
                                         bool success, const std::string& id) {
        if (!onBuyResult || (owned && !owner.IsAlive())) return;
        onBuyResult(success, id);
    });
}

// The order of the checks matters. The ledger comes before the room, so that an order already paid
// is acknowledged even when the wallet is now full. The room comes before any change, so that a
// pack that is turned away leaves no trace in the wallet or the ledger and can be credited in full
// when the store delivers it again.
IAP::Delivery IAP::DealResult(bool isSuccess, const std::string& productId,
                              const std::string& orderId) {
    Debuger::Log(std::string("@@@@@: IAP: ") + (isSuccess ? "True" : "False") +
                 " ID: " + productId);
    if (!isSuccess) return Delivery::NotCredited;
    RecordManager& record = RecordManager::Instance();
    CashAsset& wallet = record.GetCashAsset();
    // Any purchase at all switches interstitial advertising off (again, for one delivered
    // again: the preference may not have reached the disk before a kill).
    record.SetForbiddenAds(true);
    Announce(SysDefine::MsgInfo_RemoveAdvertise);

    if (orderId.empty()) {
        rt::Log::Warning("IAP: the store names no order for " + productId +
                         "; it is credited, but a second delivery of it could not be told apart");
    } else if (wallet.CreditedOrders.Contains(orderId)) {
        rt::Log::Info("IAP: order " + orderId + " (" + productId +
                      ") was credited before; it is only acknowledged");
        ConsumeWhenSaved(orderId);
        return Delivery::AlreadyCredited;
    }

    const auto pack = ProductDict().find(productId);
    if (pack != ProductDict().end() && !HasRoomFor(productId)) {
        rt::Log::Warning("IAP: the wallet cannot hold " + productId +
                         "; the store keeps it until there is room");
        // The store delivers an unconsumed order again at later queries, so without this list the
        // same notice would come up each time.
        const bool told =
            std::find(toldNoRoom_.begin(), toldNoRoom_.end(), orderId) != toldNoRoom_.end();
        if (!told) {
            toldNoRoom_.push_back(orderId);
            UT_Helper::ShowMsgBox("Your wallet has no room for the " +
                                  UT_Helper::FormatThousands(pack->second.amount) + " " +
                                  CurrencyName(pack->second.currency) +
                                  " you bought. The store keeps them for you until there is room.");
        }
        return Delivery::KeptForRoom;
    }
    // Results that failed, were credited before or found no room have returned by now, so they do
    // not enter this list.
    credited_.push_back(productId);

    const bool oneOff = IsOneOffItem(productId);
    if (pack == ProductDict().end() && !oneOff) {
        // Nothing of the save: advertising off is all it brings, and that preference is
        // flushed at once. (A product of another game is left with the store.)
        if (productId == ProductId_RemoveAds && !orderId.empty() && m_PurchManager) {
            m_PurchManager->ConsumePurchase(orderId);
        }
        return Delivery::Credited;
    }
    if (oneOff) {
        // The first purchase creates the entry at 0 and makes it 1; a second egg bought before the
        // first is opened makes it 2.
        ++wallet.OwedPurchases[productId];
    } else {
        // The pack is known to exist here: an id that is neither a pack nor a one-off item
        // returned above.
        Credit(wallet, pack->second);
    }
    // The credit and its order in one save; the store hears of it once that is on disk.
    if (!orderId.empty()) wallet.CreditedOrders.Add(orderId);
    // A failed save takes nothing back. Credit and order stay together in memory, so a second
    // delivery in this run is recognised by the ledger, while a kill loses both and the store's
    // next delivery pays afresh. toldKept_ limits the notice to one for a spell of failing saves.
    if (SaveRecord()) {
        toldKept_ = false;
    } else if (!toldKept_) {
        toldKept_ = true;
        UT_Helper::ShowMsgBox(kKeptWhileSavesFail);
    }
    if (!orderId.empty()) ConsumeWhenSaved(orderId);
    if (!oneOff) return Delivery::Credited;

    // Owed and in the save (or kept by the store) before any screen hears of it.
    if (productId == ProductId_egg) {
        // The check below relies on the announcement reaching its listeners before it returns: an
        // open egg screen calls TakeOwed meanwhile, the count goes from 1 to 0, and no notice
        // appears.
        Announce(SysDefine::MsgInfo_ToMeshEggUI);
        // No open egg took it: it waits for the next one, and the player should know.
        if (OwedCount(ProductId_egg) > 0) UT_Helper::ShowMsgBox(kEggWaits);
    } else if (productId == ProductId_extralBalls) {
        Announce(SysDefine::MsgInfo_ExtraBall);
    } else {
        Announce(SysDefine::MsgInfo_BuyRocket);
    }
    return Delivery::Credited;
}

void IAP::ConsumeWhenSaved(const std::string& orderId) {
    // An order can come here twice, once when credited and again when the store repeats it before
    // the save is on disk; it is queued once.
    if (std::find(awaitingSave_.begin(), awaitingSave_.end(), orderId) == awaitingSave_.end()) {
        awaitingSave_.push_back(orderId);
    }
    ConsumeSaved();
}

void IAP::ConsumeSaved() {
    const RecordManager& record = RecordManager::Instance();
    // ConsumePurchase runs while the list is being walked, so it must not lead back into
    // ConsumeWhenSaved, which could add to the same list.
    std::erase_if(awaitingSave_, [&](const std::string& order) {
        if (!record.OrderOnDisk(order)) return false;
        if (m_PurchManager) m_PurchManager->ConsumePurchase(order);
        return true;
    });
    if (awaitingSave_.empty()) toldKept_ = false;
}

void IAP::Update() {
    if (!awaitingSave_.empty()) ConsumeSaved();
}

int32_t IAP::OwedCount(const std::string& productId) const {
    const auto& owed = RecordManager::Instance().GetCashAsset().OwedPurchases;
    const auto found = owed.find(productId);
    return found == owed.end() ? 0 : found->second;
}

bool IAP::TakeOwed(const std::string& productId) {
    auto& owed = RecordManager::Instance().GetCashAsset().OwedPurchases;
    const auto found = owed.find(productId);
    if (found == owed.end() || found->second <= 0) return false;
    // An entry that reaches 0 is removed, so the save keeps only items still owed: 2 becomes 1 and
    // stays, 1 becomes 0 and goes.
    if (--found->second == 0) owed.erase(found);
    SaveRecord();
    return true;
}

std::vector<std::string> IAP::PendingProductIds() const {
    // Before Init there is no adapter to ask, and the answer is an empty list.
    return m_PurchManager ? m_PurchManager->PendingIds() : std::vector<std::string>{};
}

bool IAP::SaveRecord() {
    return RecordManager::Instance().WriteRecord();
}

}  // namespace bingo
