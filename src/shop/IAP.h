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
//
// Every store result names its order. The order goes into the wallet's ledger in the same save
// as its credit; a result whose order is in the ledger is only acknowledged, and the store is
// told to consume an order only once the save holding it is on disk. A store delivers every
// order not consumed again, so a kill at any moment, or a save that fails, loses nothing and
// credits nothing twice. No credit passes the most a wallet holds: such a pack is not sold, and
// one delivered anyway stays with the store until there is room.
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

    // What became of a store result.
    enum class Delivery {
        Credited,         // credited now (a pack or an owed item, with its order in one save)
        AlreadyCredited,  // its order is in the ledger: only acknowledged
        KeptForRoom,      // the wallet cannot hold the pack: the store keeps it, unconsumed
        NotCredited,      // a failure
    };

    // Starts buying productId. onBuyResult hears (success, id) after the purchase is credited,
    // and only while owner (when given) is alive: a screen that has gone is not called, but
    // its purchase is credited all the same. Nothing happens before Init, and a pack that
    // would take its currency past the most a wallet holds is not sold (a notice says why).
    void IAP_BuyProductID(const std::string& productId, BuyResult onBuyResult = {},
                          rt::ObjectHandle owner = {});

    // Credits a purchase: advertising off, then the pack's currency, or one more owed one-off
    // item and its announcement, with the order in the ledger, in one save. The order is
    // consumed once that save is on disk. An empty order (an older billing plug-in) is
    // credited all the same, but a second delivery of it cannot be told apart.
    Delivery DealResult(bool isSuccess, const std::string& productId,
                        const std::string& orderId = {});
    // Whether the wallet can take the pack now without passing the most it holds (true for
    // what is not a pack).
    static bool HasRoomFor(const std::string& productId);

    // How many of a one-off item are paid and not yet applied.
    int32_t OwedCount(const std::string& productId) const;
    // Applies one owed item: false when none is owed. Saves the record, so a caller that also
    // changes the wallet (the golden egg's pot) does so first and both land in one save.
    bool TakeOwed(const std::string& productId);

    // The ids whose purchase is under way, and those credited since start, oldest first.
    std::vector<std::string> PendingProductIds() const;
    const std::vector<std::string>& CreditedSinceStart() const { return credited_; }
    // The orders credited or acknowledged whose save is not yet on disk, so the store has not
    // been told to consume them, oldest first.
    const std::vector<std::string>& AwaitingSave() const { return awaitingSave_; }

    // The store adapter (tests drive its results).
    IPurchManager* PurchManager() { return m_PurchManager.get(); }

  protected:
    // Consumes the orders whose save has reached the disk meanwhile (the record saver tries a
    // failed save again).
    void Update() override;

  private:
    // The one place a credited purchase is written to disk.
    static bool SaveRecord();
    // The order is the game's once its save is on disk: consumed then (now, when it is).
    void ConsumeWhenSaved(const std::string& orderId);
    void ConsumeSaved();

    std::unique_ptr<IPurchManager> m_PurchManager;
    std::vector<std::string> credited_;
    std::vector<std::string> awaitingSave_;
    // The player has been told that a purchase waits for a save that keeps failing.
    bool toldKept_ = false;
    // The orders the wallet had no room for, told once in a run.
    std::vector<std::string> toldNoRoom_;
};

}  // namespace bingo
