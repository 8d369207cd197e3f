/*
 * Keeps the player's balances, avatar, per-stage state and goal counters in memory, and tells
 * listeners when a balance or the avatar changes. Adding and spending both work out the new
 * balance first and hand it to the currency's setter, which stores it and then announces it.
 * Spending checks that the balance covers the amount, adding stops at the cap, and the setters
 * themselves apply no limit.
 */
#include "record/CashAsset.h"

#include <algorithm>

#include "common/MessageCenter.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

template <class Number>
void Announce(const char* info, Number value) {
    // Nobody to tell (a simulated round): skip building the message.
    if (!MessageCenter::HasListeners(SysDefine::MsgType_CashAsset)) return;
    MessageCenter::SendMessage(SysDefine::MsgType_CashAsset,
                               KeyValuesUpdate(info, std::to_string(value)));
}

// balance + num, but never above the cap (and never wrapped round).
uint64_t CappedSum(uint64_t balance, uint64_t num) {
    // The first test keeps the subtraction in the second from wrapping. With a balance of
    // 999'999'999'999'990 and num 25 only 10 still fit, so the result is the cap. A balance
    // already over the cap comes back as it is, so adding never lowers it.
    if (balance >= CashAsset::kMaxBalance || num >= CashAsset::kMaxBalance - balance) {
        return std::max(balance, CashAsset::kMaxBalance);
    }
    return balance + num;
}

}  // namespace

CashAsset::CashAsset()
    : PuzzleCardData(SysDefine::STAGE_NUM),
      PuzzleCardAwardYet(SysDefine::STAGE_NUM, false),
      jackpotCurrentAward(SysDefine::STAGE_NUM, 0),
      jackpotCountDownCounter(SysDefine::STAGE_NUM, 0) {}

void CashAsset::SetCoin(uint64_t value) {
    // Stored before the message goes out, so a listener that reads the wallet back finds the new
    // balance.
    m_uiCoin = value;
    Announce(SysDefine::MsgInfo_CashAsset_CoinChange, value);
}

void CashAsset::SetChips(uint64_t value) {
    m_uiChips = value;
    Announce(SysDefine::MsgInfo_CashAsset_ChipsChange, value);
}

void CashAsset::SetKeys(uint64_t value) {
    m_uiKeys = value;
    Announce(SysDefine::MsgInfo_CashAsset_KeysChange, value);
}

void CashAsset::AddCoin(uint64_t num) {
    SetCoin(CappedSum(m_uiCoin, num));
}

void CashAsset::AddChips(uint64_t num) {
    SetChips(CappedSum(m_uiChips, num));
}

void CashAsset::AddKeys(uint64_t num) {
    SetKeys(CappedSum(m_uiKeys, num));
}

bool CashAsset::TryUseCoin(uint64_t num) {
    // An unsigned balance would wrap to a huge number instead of going below zero, so this is
    // checked first. Spending 0 passes and still sends a message.
    if (m_uiCoin < num) return false;
    SetCoin(m_uiCoin - num);
    return true;
}

bool CashAsset::TryUseChips(uint64_t num) {
    if (m_uiChips < num) return false;
    SetChips(m_uiChips - num);
    return true;
}

bool CashAsset::TryUseKeys(uint64_t num) {
    if (m_uiKeys < num) return false;
    SetKeys(m_uiKeys - num);
    return true;
}

void CashAsset::SetHeadIndex(int32_t value) {
    if (value == m_iHeadIndex) return;
    m_iHeadIndex = value;
    Announce(SysDefine::MsgInfo_CashAsset_HeadIndexChange, value);
}

std::string CashAsset::GetPuzzleCardData(size_t index) const {
    if (index >= PuzzleCardData.size()) return "";
    return PuzzleCardData[index].value_or("");
}

void CashAsset::ResetGoldenEgg() {
    goldenEggCoin_ = SysDefine::GoldenEggDefaultCoin;
    goldenEggChips_ = SysDefine::GoldenEggDefaultChips;
}

void CashAsset::ResetDailyTask() {
    today_ = GoalCounters{};
}

void CashAsset::ResetWeeklyTask() {
    week_ = GoalCounters{};
}

void CashAsset::Reset() {
    SetCoin(SysDefine::AssetDefaultCoinValue);
    SetChips(SysDefine::AssetDefaultChipsValue);
    SetKeys(SysDefine::AssetDefaultKeysValue);
    SetHeadIndex(SysDefine::AssetDefaultHeadIndex);
    // A new player's arrays have one element per stage, whatever length a loaded file gave.
    const auto stages = static_cast<size_t>(SysDefine::STAGE_NUM);
    // Empty texts here, while the constructor leaves nulls: both read as "" through
    // GetPuzzleCardData, but two wallets that differ in this do not compare equal.
    PuzzleCardData.assign(stages, std::string());
    PuzzleCardAwardYet.assign(stages, false);
    ResetGoldenEgg();
    jackpotCurrentAward.assign(stages, 0);
    jackpotCountDownCounter.assign(stages, 0);
    ResetDailyTask();
    ResetWeeklyTask();
    OwedPurchases.clear();
    CreditedOrders.Clear();
    DailyGoals = GoalPeriod{};
    WeeklyGoals = GoalPeriod{};
    FreeBonusNext.clear();
    FreeBonusSince.clear();
    UnknownMembers.clear();
}

}  // namespace bingo
