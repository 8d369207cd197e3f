// The wallet's spending rules and its change messages.
#include <gtest/gtest.h>

#include "MessageLog.h"
#include "record/CashAsset.h"
#include "support/ResetTest.h"

namespace recordtest {
namespace {

using Lines = std::vector<std::string>;
using CashAssetTest = testsupport::ResetTest;

// The puzzle entries start with no value at all, unlike after Reset, which fills them with empty
// strings.
TEST_F(CashAssetTest, ABlankRecordHasTwelveStagesOfNothing) {
    const bingo::CashAsset wallet;
    EXPECT_EQ(wallet.PuzzleCardData.size(), 12u);
    EXPECT_FALSE(wallet.PuzzleCardData[0].has_value());
    EXPECT_EQ(wallet.PuzzleCardAwardYet, std::vector<bool>(12, false));
    EXPECT_EQ(wallet.jackpotCurrentAward, std::vector<uint64_t>(12, 0));
    EXPECT_EQ(wallet.jackpotCountDownCounter, std::vector<uint64_t>(12, 0));
    EXPECT_EQ(wallet.Coin() + wallet.Chips() + wallet.Keys(), 0u);
    EXPECT_EQ(wallet.GoldenEggCoin(), 0);
}

TEST_F(CashAssetTest, SpendingTheWholeBalanceWorksAndOneMoreIsRefusedSilently) {
    using bingo::CashAsset;
    // Holds member pointers, so one sequence of calls checks all three currencies against the same
    // rules.
    struct Currency {
        const char* info;
        void (CashAsset::*set)(uint64_t);
        bool (CashAsset::*tryUse)(uint64_t);
        uint64_t (CashAsset::*balance)() const;
    };
    const Currency currencies[] = {
        {"MsgInfo_CashAsset_CoinChange", &CashAsset::SetCoin, &CashAsset::TryUseCoin,
         &CashAsset::Coin},
        {"MsgInfo_CashAsset_ChipsChange", &CashAsset::SetChips, &CashAsset::TryUseChips,
         &CashAsset::Chips},
        {"MsgInfo_CashAsset_KeysChange", &CashAsset::SetKeys, &CashAsset::TryUseKeys,
         &CashAsset::Keys},
    };
    for (const Currency& currency : currencies) {
        SCOPED_TRACE(currency.info);
        CashAsset wallet;
        (wallet.*currency.set)(500);
        // Created after the balance is set, so that the 500 is not among the recorded lines.
        MessageLog messages("CashAsset");
        EXPECT_FALSE((wallet.*currency.tryUse)(501));
        EXPECT_EQ((wallet.*currency.balance)(), 500u);
        EXPECT_TRUE(messages.lines.empty());
        EXPECT_TRUE((wallet.*currency.tryUse)(500));
        EXPECT_EQ((wallet.*currency.balance)(), 0u);
        // Spending nothing succeeds on an empty balance and still announces, which is why two
        // equal lines are expected below; the refusals of 501 and 1 add none.
        EXPECT_TRUE((wallet.*currency.tryUse)(0));
        EXPECT_FALSE((wallet.*currency.tryUse)(1));
        const std::string spent = std::string(currency.info) + "=0";
        EXPECT_EQ(messages.lines, (Lines{spent, spent}));
    }
}

// Setting coins to the 0 they already hold still sends a message, while the head index stays
// silent for its starting 0 and for the repeated 1003.
TEST_F(CashAssetTest, CurrencyWritesAlwaysAnnounceAndTheHeadOnlyWhenItChanges) {
    bingo::CashAsset wallet;
    MessageLog messages("CashAsset");
    wallet.SetCoin(0);
    // The largest 64-bit value, to show that the message prints it in full as an unsigned number.
    wallet.SetKeys(18446744073709551615u);
    wallet.SetHeadIndex(0);
    wallet.SetHeadIndex(1003);
    wallet.SetHeadIndex(1003);
    EXPECT_EQ(messages.lines, (Lines{"MsgInfo_CashAsset_CoinChange=0",
                                     "MsgInfo_CashAsset_KeysChange=18446744073709551615",
                                     "MsgInfo_CashAsset_HeadIndexChange=1003"}));
}

TEST_F(CashAssetTest, ResetMakesANewPlayersWalletButKeepsTheOwnPictureCount) {
    bingo::CashAsset wallet;
    wallet.SetCustomHeadNum(4);
    // Shrinks the array from twelve entries to three, so Reset has to restore the length as well
    // as the contents.
    wallet.PuzzleCardData.resize(3, std::string("1,2"));
    wallet.jackpotCurrentAward[2] = 900;
    wallet.SetToday_DaubTiles(5);
    wallet.SetWeek_GetTripleBingos(2);
    MessageLog messages("CashAsset");
    wallet.Reset();
    // Only the three currencies are announced, in this order; the other fields are reset without a
    // message.
    EXPECT_EQ(messages.lines,
              (Lines{"MsgInfo_CashAsset_CoinChange=5000", "MsgInfo_CashAsset_ChipsChange=50",
                     "MsgInfo_CashAsset_KeysChange=5"}));
    // The one value set above that survives.
    EXPECT_EQ(wallet.CustomHeadNum(), 4);
    EXPECT_EQ(wallet.PuzzleCardData, std::vector<std::optional<std::string>>(12, std::string()));
    EXPECT_EQ(wallet.jackpotCurrentAward, std::vector<uint64_t>(12, 0));
    EXPECT_EQ(wallet.GoldenEggCoin(), 2000);
    EXPECT_EQ(wallet.GoldenEggChips(), 25);
    EXPECT_EQ(wallet.Today_DaubTiles(), 0);
    EXPECT_EQ(wallet.Week_GetTripleBingos(), 0);
}

TEST_F(CashAssetTest, AddingSaturatesAtTheCapAndAnnounces) {
    constexpr uint64_t kCap = bingo::CashAsset::kMaxBalance;
    bingo::CashAsset wallet;
    MessageLog messages("CashAsset");
    wallet.AddCoin(40);
    wallet.AddCoin(2);
    EXPECT_EQ(wallet.Coin(), 42u);
    wallet.SetChips(kCap - 1);
    // One below the cap plus 5 stops at the cap.
    wallet.AddChips(5);
    EXPECT_EQ(wallet.Chips(), kCap);
    wallet.AddKeys(18446744073709551615u);
    // With keys already at the cap, a plain sum would wrap round to one below it, so the limit has
    // to be applied without relying on that sum.
    wallet.AddKeys(18446744073709551615u);
    EXPECT_EQ(wallet.Keys(), kCap);
    // Two coin additions, the chips being set and added to, and two key additions: the last one
    // announces although the balance does not change.
    EXPECT_EQ(messages.lines.size(), 6u);
    EXPECT_EQ(messages.lines.back(), "MsgInfo_CashAsset_KeysChange=" + std::to_string(kCap));
}

// An index one past the end gives the same empty text as a stage that has no value, so callers
// cannot tell the two apart.
TEST_F(CashAssetTest, PuzzleDataOutsideTheArrayIsEmpty) {
    bingo::CashAsset wallet;
    wallet.PuzzleCardData[11] = "3,1";
    EXPECT_EQ(wallet.GetPuzzleCardData(11), "3,1");
    EXPECT_EQ(wallet.GetPuzzleCardData(0), "");
    EXPECT_EQ(wallet.GetPuzzleCardData(12), "");
}

}  // namespace
}  // namespace recordtest
