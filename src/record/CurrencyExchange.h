// The converter's trades between chips and coins at fixed, unequal rates: a chip trades for 80
// coins, and 125 coins buy a chip. Everything is counted in whole numbers: the share of a
// balance put up is rounded down, and coins are only taken in whole chips' worth, so a trade
// never takes more than the balance and never takes coins for nothing. Nor does it take more
// than the receiving balance can still hold (CashAsset::kMaxBalance): the rest stays put.
#pragma once

#include <cstdint>

namespace bingo {

class CashAsset;
class RecordManager;

class CurrencyExchange {
  public:
    // Coins received per chip traded.
    static constexpr uint64_t kCoinsPerChipSold = 80;
    // Coins one chip costs.
    static constexpr uint64_t kCoinsPerChipBought = 125;

    struct Trade {
        uint64_t remaining = 0;  // what is left of the balance put up
        uint64_t received = 0;   // what the other currency gains
        bool operator==(const Trade&) const = default;
    };

    // Trading `share` (0..1, clamped) of a chip balance for coins, receiving at most `room`.
    static Trade ChipsToCoin(uint64_t chips, float share, uint64_t room);
    // Trading `share` (0..1, clamped) of a coin balance for chips, receiving at most `room`.
    static Trade CoinToChips(uint64_t coins, float share, uint64_t room);
    // The trades as the wallet allows them now: its balance and the room on the other side.
    static Trade ChipsToCoin(const CashAsset& wallet, float share);
    static Trade CoinToChips(const CashAsset& wallet, float share);

    // Carries out the trade on the record's wallet as one step: the gain is credited first,
    // the balance put up is then lowered, and the save file is written at once, so no moment
    // on disk or in memory has the payment without the gain. False, and nothing changes, when
    // the trade would bring nothing.
    static bool SellChips(RecordManager& record, float share);
    static bool BuyChips(RecordManager& record, float share);
};

}  // namespace bingo
