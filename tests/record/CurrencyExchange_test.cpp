// The converter's trades in whole numbers: what remains and what arrives for a share of a
// balance, and a trade on the wallet as one step.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "MessageLog.h"
#include "record/CurrencyExchange.h"
#include "record/IOHelper.h"
#include "record/RecordManager.h"
#include "support/RecordFixture.h"
#include "tables/SysDefine.h"

namespace recordtest {
namespace {

using bingo::CurrencyExchange;
using Trade = CurrencyExchange::Trade;

// Checks the exchange on three levels: bare balances with an explicit limit, a CashAsset whose own
// cap sets the limit, and the record's wallet, where a trade also sends messages and writes the
// save file. A chip sells for 80 coins and costs 125, and only whole chips change hands. A Trade
// holds what remains on the paying side and what arrives on the other, so each expected pair can
// be worked out from those two rates.
constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

// One row of the table: chipsToCoin picks the direction, and expected lists the remaining balance
// first, then the amount received.
struct TradeCase {
    const char* what;
    bool chipsToCoin;
    uint64_t balance;
    float share;
    Trade expected;
};

TEST(CurrencyExchange, TradesAShareOfTheBalanceInWholeNumbers) {
    // The rows follow one sum: 0.3 of 1000 coins puts up 300, 300 / 125 gives 2 whole chips, these
    // cost 250, and 750 remain. Selling rounds the share down to whole chips first: half of 7 is
    // 3, which bring 240 coins and leave 4.
    const TradeCase cases[] = {
        {"all of 10 chips", true, 10, 1, {0, 800}},
        {"half of 1000 coins", false, 1000, 0.5f, {500, 4}},
        {"100 coins are too few for a chip: nothing is taken", false, 100, 1, {100, 0}},
        {"300 coins put up buy 2 chips; the 50 left over stay", false, 1000, 0.3f, {750, 2}},
        {"half of 7 chips is 3 chips", true, 7, 0.5f, {4, 240}},
        {"nothing put up", true, 7, 0, {7, 0}},
        {"a share below 0 is none", false, 1000, -1, {1000, 0}},
        {"a share above 1 is all", true, 3, 1.5f, {0, 240}},
        {"no share at all", true, 3, std::nanf(""), {3, 0}},
        {"an empty balance", false, 0, 1, {0, 0}},
        // In single precision 0.999999... of this balance rounds above it.
        {"a balance beyond float's precision", false, 16777219, 1e-9f, {16777219, 0}},
        {"chips beyond float's precision", true, 16777219, 1e-9f, {16777219, 0}},
    };
    for (const TradeCase& c : cases) {
        // With kMax as the limit the receiving side has room for whatever these rows bring, so
        // only the share and the rates decide the result.
        const Trade trade = c.chipsToCoin ? CurrencyExchange::ChipsToCoin(c.balance, c.share, kMax)
                                          : CurrencyExchange::CoinToChips(c.balance, c.share, kMax);
        EXPECT_EQ(trade, c.expected)
            << c.what << ": remaining " << trade.remaining << ", received " << trade.received;
    }
}

TEST(CurrencyExchange, TenStepsOfAHundredthPutUpATenth) {
    float share = 0;
    // The share is built up in float as ten small steps, each addition rounding, instead of being
    // written as 0.1f.
    for (int i = 0; i < 10; ++i) share += 0.01f;
    // Guards the premise: if the sum came out as exactly 0.1f, the checks below would prove
    // nothing about drift.
    ASSERT_NE(share, 0.1f) << "single precision drifts";
    // A tenth of 105000 is 10500, exactly 84 chips at 125 coins. Losing a single coin to rounding
    // would leave 10499, which buys only 83, so this balance exposes the slightest drift.
    EXPECT_EQ(CurrencyExchange::CoinToChips(105000, share, kMax), (Trade{94500, 84}));
    EXPECT_EQ(CurrencyExchange::ChipsToCoin(1000, share, kMax), (Trade{900, 8000}));
}

TEST(CurrencyExchange, HugeBalancesNeverWrapOrLoseCoins) {
    for (const float share : {0.1f, 0.5f, 0.999999f, 1.0f}) {
        const Trade coins = CurrencyExchange::CoinToChips(kMax, share, kMax);
        EXPECT_LE(coins.remaining, kMax);
        // What left the balance must equal the price of the chips received; a remainder smaller
        // than one chip's price has to stay with the payer.
        EXPECT_EQ(kMax - coins.remaining, coins.received * CurrencyExchange::kCoinsPerChipBought)
            << "only whole chips' worth is taken";
        // At 80 coins a chip, the full balance would be worth far more than a uint64_t can hold,
        // so the limit has to cut down the number of chips sold.
        const Trade chips = CurrencyExchange::ChipsToCoin(kMax, share, kMax);
        EXPECT_EQ((kMax - chips.remaining) * CurrencyExchange::kCoinsPerChipSold, chips.received)
            << "the coins received never overflow";
    }
}

// Near the most a wallet holds, a trade takes only what the other side can still hold, so no
// value is lost past it; with no room at all it offers nothing.
TEST(CurrencyExchange, TakesOnlyWhatTheReceivingSideCanStillHold) {
    // The cap applies to coins and chips alike, and the rows place one side at or just below it.
    constexpr uint64_t kCap = bingo::CashAsset::kMaxBalance;
    // Unlike TradeCase this sets both balances, because the room left on the receiving side now
    // matters. Room for 100 coins fits one chip's 80, so 9 of 10 chips stay; room for 3 chips
    // takes 375 of 1000 coins and leaves 625.
    struct WalletCase {
        const char* what;
        bool chipsToCoin;
        uint64_t coins, chips;
        float share;
        Trade expected;
    } cases[] = {
        {"all of 10 chips with room for 100 coins: one chip goes",
         true,
         kCap - 100,
         10,
         1,
         {9, 80}},
        {"10^15 chips into no coins: one wallet's worth of coins",
         true,
         0,
         kCap,
         1,
         {kCap - kCap / 80, kCap}},
        {"coins for chips with room for 3 chips", false, 1000, kCap - 3, 1, {625, 3}},
        {"chips at the most: nothing is taken", false, 1000, kCap, 1, {1000, 0}},
        {"coins at the most: nothing is taken", true, kCap, 10, 1, {10, 0}},
        {"with room to spare nothing changes", true, 5000, 10, 1, {0, 800}},
    };
    for (const WalletCase& c : cases) {
        bingo::CashAsset wallet;
        wallet.SetCoin(c.coins);
        wallet.SetChips(c.chips);
        // These overloads take the wallet itself and work out both the paying balance and the
        // other side's room from it.
        const Trade trade = c.chipsToCoin ? CurrencyExchange::ChipsToCoin(wallet, c.share)
                                          : CurrencyExchange::CoinToChips(wallet, c.share);
        EXPECT_EQ(trade, c.expected)
            << c.what << ": remaining " << trade.remaining << ", received " << trade.received;
    }
}

// Runs trades on the RecordManager singleton after a start-up on the fixture's data. Saved reads
// the wallet back from the save file, so a test can tell what reached the disk from what is only
// in memory.
class CurrencyExchangeWalletTest : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        Record().Init();
        Record().ReadConfig();
        Record().ReadRecord();
    }
    bingo::RecordManager& Record() { return bingo::RecordManager::Instance(); }
    bingo::CashAsset Saved() {
        std::string whyNot;
        const auto parsed = bingo::IOHelper::GetData(SaveFile().string(), &whyNot);
        EXPECT_TRUE(parsed && parsed->wallet) << whyNot;
        // If the file can't be read, the check above has already failed the test; the empty wallet
        // only lets the caller go on without dereferencing nothing.
        return parsed && parsed->wallet ? *parsed->wallet : bingo::CashAsset{};
    }
};

TEST_F(CurrencyExchangeWalletTest, ATradeCreditsFirstThenPaysAndSavesBothAtOnce) {
    auto& wallet = Record().GetCashAsset();
    wallet.SetCoin(1000);
    wallet.SetChips(10);
    {
        // Each trade gets its own log in its own scope, so the second list doesn't start with the
        // first trade's lines.
        MessageLog messages(bingo::SysDefine::MsgType_CashAsset);
        ASSERT_TRUE(CurrencyExchange::BuyChips(Record(), 0.5f));
        // The lines carry new balances, not differences: 500 coins buy 4 chips, making 14, and 500
        // coins remain. The receiving side is reported first, so this order also pins the credit
        // before the payment.
        EXPECT_EQ(messages.lines, (std::vector<std::string>{"MsgInfo_CashAsset_ChipsChange=14",
                                                            "MsgInfo_CashAsset_CoinChange=500"}));
    }
    EXPECT_EQ(Saved().Coin(), 500u);
    EXPECT_EQ(Saved().Chips(), 14u);
    {
        MessageLog messages(bingo::SysDefine::MsgType_CashAsset);
        ASSERT_TRUE(CurrencyExchange::SellChips(Record(), 1));
        // Selling all 14 chips brings 14 * 80 = 1120 coins on top of 500, and now the coins come
        // first.
        EXPECT_EQ(messages.lines, (std::vector<std::string>{"MsgInfo_CashAsset_CoinChange=1620",
                                                            "MsgInfo_CashAsset_ChipsChange=0"}));
    }
    EXPECT_EQ(Saved().Coin(), 1620u);
    EXPECT_EQ(Saved().Chips(), 0u);
}

TEST_F(CurrencyExchangeWalletTest, NearTheMostAWalletHoldsATradeTakesOnlyWhatFitsAndLosesNothing) {
    constexpr uint64_t kMost = bingo::CashAsset::kMaxBalance;
    auto& wallet = Record().GetCashAsset();
    wallet.SetCoin(kMost - 100);
    wallet.SetChips(10);
    // Room for 100 coins fits one chip at 80 but not two at 160, so the trade succeeds in part
    // although the whole balance was put up.
    ASSERT_TRUE(CurrencyExchange::SellChips(Record(), 1));
    EXPECT_EQ(wallet.Coin(), kMost - 20) << "one chip's 80 coins fit";
    EXPECT_EQ(wallet.Chips(), 9u) << "the other nine stay";
    EXPECT_EQ(Saved().Chips(), 9u);
    // With no room at all nothing is offered.
    wallet.SetChips(kMost);
    // There are plenty of coins to pay with; the full chip side alone makes the trade return
    // false, and the coins stay as they were.
    EXPECT_FALSE(CurrencyExchange::BuyChips(Record(), 1));
    EXPECT_EQ(wallet.Coin(), kMost - 20);
}

TEST_F(CurrencyExchangeWalletTest, ATradeThatBringsNothingChangesNothing) {
    auto& wallet = Record().GetCashAsset();
    // 100 coins are below the 125 a chip costs, and no chips are held, so both directions come to
    // nothing for different reasons.
    wallet.SetCoin(100);
    wallet.SetChips(0);
    // Created after the balances are set, so the log covers the two refused trades and not the
    // setup.
    MessageLog messages(bingo::SysDefine::MsgType_CashAsset);
    EXPECT_FALSE(CurrencyExchange::BuyChips(Record(), 1));
    EXPECT_FALSE(CurrencyExchange::SellChips(Record(), 1));
    EXPECT_TRUE(messages.lines.empty());
    EXPECT_EQ(wallet.Coin(), 100u);
    // Neither start-up nor setting the balances writes the file, so its absence shows that a
    // refused trade skips the save as well.
    EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "nothing was saved";
}

}  // namespace
}  // namespace recordtest
