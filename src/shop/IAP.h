// The purchase facade: the product catalogue, what each product grants, and the crediting of
// every successful purchase. A screen asks IAP_BuyProductID for a product id; the store answers
// later; IAP then switches advertising off, credits the wallet, saves, and announces the
// purchase on "InAppPurchase" so that the screen that sold a one-off item can apply it.
//
// One-off items ("egg", "3balls", "rocket") are owed until a screen applies them: crediting
// adds one to the product's owed count in the save file before it announces the item, and the
// screen that applies it calls TakeOwed (at the announcement, or later: the golden egg when it
// next opens, a round when its remedy phase begins). So a paid item is never lost and never
// applied twice.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/SingleObject.h"
#include "runtime/core/Handle.h"
#include "shop/IPurchManager.h"

namespace bingo {

class IAP : public SingleObject<IAP> {
  public:
    using BuyResult = std::function<void(bool success, const std::string& productId)>;
    enum class Currency { Coins = 0, Chips = 1, Keys = 2 };
    struct Grant {
        Currency currency;
        uint64_t amount;
    };

    // Product ids: the package identifier, "." and the product's suffix.
    static const std::string ProductId_Key0, ProductId_Key1, ProductId_Key2, ProductId_Key3,
        ProductId_Key4, ProductId_Key5;
    static const std::string ProductId_coins0, ProductId_coins1, ProductId_coins2, ProductId_coins3,
        ProductId_coins4, ProductId_coins5;
    static const std::string ProductId_chips0, ProductId_chips1, ProductId_chips2, ProductId_chips3,
        ProductId_chips4, ProductId_chips5;
    static const std::string ProductId_egg, ProductId_extralBalls, ProductId_Rocket,
        ProductId_RemoveAds;

    // What each of the 18 currency packs grants.
    static const std::map<std::string, Grant>& ProductDict();
    // The 21 ids offered to the store at start: key, coin and chip packs, then the egg, the
    // extra balls and the rocket.
    static const std::vector<std::string>& myGoods();
    // Whether the id is one of the one-off items that a screen applies.
    static bool IsOneOffItem(const std::string& productId);

    // First call: creates the store adapter and starts it; later calls (every lobby start) ask
    // the store again for paid purchases not yet delivered.
    void Init();
    bool Started() const { return m_PurchManager != nullptr; }

    // Starts buying productId. onBuyResult hears (success, id) after the purchase is credited,
    // and only while owner (when given) is alive: a screen that has gone is not called, but
    // its purchase is credited all the same. Nothing happens before Init.
    void IAP_BuyProductID(const std::string& productId, BuyResult onBuyResult = {},
                          rt::ObjectHandle owner = {});

    // Credits a purchase: advertising off, the pack's currency and a save, or one more owed
    // one-off item (saved) and its announcement.
    void DealResult(bool isSuccess, const std::string& productId);

    // How many of a one-off item are paid and not yet applied.
    int32_t OwedCount(const std::string& productId) const;
    // Applies one owed item: false when none is owed. Saves the record, so a caller that also
    // changes the wallet (the golden egg's pot) does so first and both land in one save.
    bool TakeOwed(const std::string& productId);

    // The ids whose purchase is under way, and those credited since start, oldest first.
    std::vector<std::string> PendingProductIds() const;
    const std::vector<std::string>& CreditedSinceStart() const { return credited_; }

    // The store adapter (tests drive its results).
    IPurchManager* PurchManager() { return m_PurchManager.get(); }

  private:
    // The one place a credited purchase is written to disk.
    static void SaveRecord();

    std::unique_ptr<IPurchManager> m_PurchManager;
    std::vector<std::string> credited_;
};

}  // namespace bingo
