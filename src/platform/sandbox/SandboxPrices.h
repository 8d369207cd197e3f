// What the sandbox store sells and at which price, as a store's console would list it: every
// product the game offers, and the remove-ads product.
#pragma once

#include <optional>
#include <string>

namespace bingo {

class SandboxPrices {
  public:
    // The price of a product id as the store shows it ("$9.99"); nullopt for a product the
    // store does not sell.
    static std::optional<std::string> PriceOf(const std::string& productId);
};

}  // namespace bingo
