#include "record/CurrencyExchange.h"

#include <algorithm>
#include <cmath>

#include "record/RecordManager.h"

namespace bingo {
namespace {

// floor(share x balance) in double precision, never above the balance. The share is a
// slider's single-precision value: taken to the nearest millionth, ten steps of 0.01 put up a
// tenth, not a coin less.
uint64_t ShareOf(uint64_t balance, float share) {
    if (!(share > 0)) return 0;  // also NaN
    if (share >= 1) return balance;
    const double exact = std::round(static_cast<double>(share) * 1e6) / 1e6;
    const double part = std::floor(exact * static_cast<double>(balance));
    // A balance beyond double's exact range may round up past itself.
    if (part >= static_cast<double>(balance)) return balance;
    return static_cast<uint64_t>(part);
}

// What a balance can still take before the most a wallet holds.
uint64_t RoomFor(uint64_t balance) {
    return balance < CashAsset::kMaxBalance ? CashAsset::kMaxBalance - balance : 0;
}

// The gain first, then the payment, then the save: one step.
bool Carry(RecordManager& record, const CurrencyExchange::Trade& trade,
           void (CashAsset::*credit)(uint64_t), void (CashAsset::*pay)(uint64_t)) {
    if (trade.received == 0) return false;
    CashAsset& wallet = record.GetCashAsset();
    (wallet.*credit)(trade.received);
    (wallet.*pay)(trade.remaining);
    record.WriteRecord();
    return true;
}

}  // namespace

CurrencyExchange::Trade CurrencyExchange::ChipsToCoin(uint64_t chips, float share, uint64_t room) {
    const uint64_t given = std::min(ShareOf(chips, share), room / kCoinsPerChipSold);
    return {chips - given, given * kCoinsPerChipSold};
}

CurrencyExchange::Trade CurrencyExchange::CoinToChips(uint64_t coins, float share, uint64_t room) {
    const uint64_t chips = std::min(ShareOf(coins, share) / kCoinsPerChipBought, room);
    return {coins - chips * kCoinsPerChipBought, chips};
}

CurrencyExchange::Trade CurrencyExchange::ChipsToCoin(const CashAsset& wallet, float share) {
    return ChipsToCoin(wallet.Chips(), share, RoomFor(wallet.Coin()));
}

CurrencyExchange::Trade CurrencyExchange::CoinToChips(const CashAsset& wallet, float share) {
    return CoinToChips(wallet.Coin(), share, RoomFor(wallet.Chips()));
}

bool CurrencyExchange::SellChips(RecordManager& record, float share) {
    CashAsset& wallet = record.GetCashAsset();
    return Carry(record, ChipsToCoin(wallet, share), &CashAsset::AddCoin, &CashAsset::SetChips);
}

bool CurrencyExchange::BuyChips(RecordManager& record, float share) {
    CashAsset& wallet = record.GetCashAsset();
    return Carry(record, CoinToChips(wallet, share), &CashAsset::AddChips, &CashAsset::SetCoin);
}

}  // namespace bingo
