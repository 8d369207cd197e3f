/*
 * Looks up a product's price text in a fixed table, and so also decides which products the store
 * sells: no entry means no sale.
 */
#include "platform/sandbox/SandboxPrices.h"

#include <map>

#include "BuildSettings.h"

namespace bingo {

std::optional<std::string> SandboxPrices::PriceOf(const std::string& productId) {
    // By product suffix; the currency packs at the prices of the shops' tables.
    static const std::map<std::string, std::string> prices = {
        {"5keys", "$0.99"},      {"15keys", "$2.99"},     {"30keys", "$4.99"},
        {"100keys", "$14.99"},   {"200keys", "$24.99"},   {"500keys", "$49.99"},
        {"250kcoins", "$99.99"}, {"100kcoins", "$49.99"}, {"26kcoins", "$19.99"},
        {"11kcoins", "$9.99"},   {"5kcoins", "$4.99"},    {"3kcoins", "$2.99"},
        {"2500chips", "$99.99"}, {"1000chips", "$49.99"}, {"260chips", "$19.99"},
        {"115chips", "$9.99"},   {"50chips", "$4.99"},    {"30chips", "$2.99"},
        {"egg", "$4.99"},        {"3balls", "$0.99"},     {"rocket", "$1.99"},
        {"removeads", "$2.99"},
    };
    const std::string prefix = std::string(settings::kAppId) + ".";
    // The id has to start with the app id and a dot; a bare "5keys" is refused, while the full id
    // ending in ".5keys" gives "$0.99".
    if (productId.rfind(prefix, 0) != 0) return std::nullopt;
    // The rest must match a key exactly, so "5Keys" is not found.
    const auto found = prices.find(productId.substr(prefix.size()));
    if (found == prices.end()) return std::nullopt;
    return found->second;
}

}  // namespace bingo
