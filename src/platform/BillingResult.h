// What the billing plug-in reports with a successful purchase, in the "data" of its "googleIap"
// host message: the product and the order that identifies this one purchase (on Android the
// purchase token), so that a purchase delivered again after a crash is told from a new one.
//
//   {"productId":"com.example.bingo.11kcoins","orderId":"GPA.3391-7713-1"}
//
// An older plug-in sends the bare product id instead; such a result names no order, so a second
// delivery of it cannot be told apart. The text comes from outside the game: anything else is
// refused with the reason. Members a newer plug-in adds are ignored.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "record/OrderLedger.h"

namespace bingo {

struct BillingResult {
    // Longer texts are no product ids of this store.
    static constexpr size_t kMaxProductIdBytes = 200;

    std::string productId;
    // Empty: the result names no order; otherwise an id the ledger takes (OrderLedger).
    std::string orderId;

    bool operator==(const BillingResult&) const = default;

    // Reads a result's data; nullopt, with the reason, when it is neither form.
    static std::optional<BillingResult> Read(const std::optional<std::string>& data,
                                             std::string* whyNot);
    // The data text of this result (the object form, or the bare id without an order).
    std::string Data() const;
};

}  // namespace bingo
