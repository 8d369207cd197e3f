// The golden egg's pot: coins and chips that daubs put in during play (see RoundRules), paid
// out when the egg is smashed and refilled at once to its starting amounts.
#pragma once

#include <cstdint>

namespace bingo {

class CashAsset;

class GoldenEggPot {
  public:
    struct Amounts {
        int32_t coin = 0;
        int32_t chips = 0;
        bool operator==(const Amounts&) const = default;
    };

    // What the pot holds now.
    static Amounts Contents(const CashAsset& wallet);
    // Pays the whole pot into the wallet's coins and chips and refills it (2000 coins, 25
    // chips), both in memory, so that the caller's one save holds the payment and the refill:
    // a pot is never paid twice. Returns what was paid.
    static Amounts Open(CashAsset& wallet);
};

}  // namespace bingo
