// The store orders a wallet has been credited with: an order (on Android the purchase token)
// goes in with the credit or the owed item it brought, in the same save, so that a purchase the
// store delivers again after a crash is recognised and only acknowledged. Only the most recent
// orders are kept: a store delivers an order again only until the game consumes it, which it
// does as soon as the save holding the credit is on disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bingo {

class OrderLedger {
  public:
    static constexpr size_t kMaxOrders = 300;
    // Longer texts are no store's order ids (a purchase token is a few hundred characters).
    static constexpr size_t kMaxOrderIdBytes = 512;

    OrderLedger() = default;
    // A ledger as the save file holds it, oldest first.
    explicit OrderLedger(std::vector<std::string> orders) : orders_(std::move(orders)) {}

    // Whether the text can be an order id: 1 to kMaxOrderIdBytes visible ASCII characters.
    static bool IsOrderId(std::string_view text);

    bool Contains(std::string_view order) const;
    // Adds the order as the most recent, letting the oldest go beyond kMaxOrders.
    void Add(std::string order);
    // Oldest first.
    const std::vector<std::string>& Orders() const { return orders_; }
    bool Empty() const { return orders_.empty(); }
    void Clear() { orders_.clear(); }

    bool operator==(const OrderLedger&) const = default;

  private:
    std::vector<std::string> orders_;
};

}  // namespace bingo
