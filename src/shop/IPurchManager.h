// The store behind the purchase facade: it starts purchases, reports their results, and is
// told when a delivered order is the game's for good.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bingo {

class IPurchManager {
  public:
    // The result of one purchase: whether it succeeded, and the product id.
    using PurchCallback = std::function<void(bool success, const std::string& productId)>;

    virtual ~IPurchManager() = default;
    // Connects to the store and offers it the product list.
    virtual void Init() = 0;
    // Starts buying id; callback hears the success once it is credited. An empty id is ignored.
    virtual void Purch(const std::string& id, PurchCallback callback) = 0;
    // Asks the store for purchases that are paid but not yet consumed.
    virtual void TryQueryPurchasesInApp() = 0;
    // Tells the store that the order is delivered for good (the save holding its credit is on
    // disk), so that it is never delivered again.
    virtual void ConsumePurchase(const std::string& orderId) = 0;
    // The price in cents of the n-th price step, for id "1" to "6"; 0 otherwise.
    virtual int32_t GetCost(const std::string& id) const = 0;
    // The ids whose purchase has started and not yet succeeded, in id order.
    virtual std::vector<std::string> PendingIds() const = 0;
};

}  // namespace bingo
