#include "record/GoldenEggPot.h"

#include <algorithm>

#include "record/CashAsset.h"

namespace bingo {

GoldenEggPot::Amounts GoldenEggPot::Contents(const CashAsset& wallet) {
    return {wallet.GoldenEggCoin(), wallet.GoldenEggChips()};
}

GoldenEggPot::Amounts GoldenEggPot::Open(CashAsset& wallet) {
    // A pot below zero cannot come from play; it pays nothing.
    const Amounts paid{std::max(wallet.GoldenEggCoin(), 0), std::max(wallet.GoldenEggChips(), 0)};
    wallet.AddCoin(static_cast<uint64_t>(paid.coin));
    wallet.AddChips(static_cast<uint64_t>(paid.chips));
    wallet.ResetGoldenEgg();
    return paid;
}

}  // namespace bingo
