// The jackpot pools of the odd stages from 3 on: one chip per tick, a restart at the base when
// the countdown has run out, and the payment of a won pool.
#include <gtest/gtest.h>

#include <set>

#include "MessageLog.h"
#include "record/RecordManager.h"
#include "support/ResetTest.h"
#include "tables/CSVManager.h"
#include "tables/RandTools.h"

namespace recordtest {
namespace {

using bingo::RecordManager;

class JackpotTest : public testsupport::ResetTest {
  protected:
    void SetUp() override {
        ResetTest::SetUp();
        bingo::CSVManager::Instance().Init();
        bingo::RandTools::UseSeed(7);
        Record().Init();
    }
    RecordManager& Record() { return RecordManager::Instance(); }
    bingo::CashAsset& Wallet() { return Record().GetCashAsset(); }
    // Gives every jackpot stage (indices 2, 4, 6, 8, 10) a running pool.
    void RunAllPools() {
        for (const size_t index : {2u, 4u, 6u, 8u, 10u}) {
            Wallet().jackpotCurrentAward[index] = 100;
            Wallet().jackpotCountDownCounter[index] = 50;
        }
    }
};

TEST_F(JackpotTest, ATickAddsOneChipAndCountsDownTheWholeSeconds) {
    RunAllPools();
    Wallet().jackpotCurrentAward[2] = 500;
    Wallet().jackpotCountDownCounter[2] = 1;
    Record().JACKPOT_Update(1.4f);
    EXPECT_EQ(Wallet().jackpotCurrentAward[2], 501u);
    EXPECT_EQ(Wallet().jackpotCountDownCounter[2], 0u);
    EXPECT_EQ(Wallet().jackpotCurrentAward[4], 101u);
    EXPECT_EQ(Wallet().jackpotCountDownCounter[4], 49u);
    // Stages without a jackpot never move.
    EXPECT_EQ(Wallet().jackpotCurrentAward[0], 0u);

    // The next tick restarts the run-out pool at its base and advances no later stage.
    Record().JACKPOT_Update(2.7f);
    EXPECT_EQ(Wallet().jackpotCurrentAward[2], 2000u);
    EXPECT_GT(Wallet().jackpotCountDownCounter[2], 0u);
    EXPECT_EQ(Wallet().jackpotCurrentAward[4], 101u);
    EXPECT_EQ(Wallet().jackpotCountDownCounter[4], 49u);

    Record().JACKPOT_Update(2.7f);
    EXPECT_EQ(Wallet().jackpotCountDownCounter[4], 47u);
}

TEST_F(JackpotTest, ANewWalletRestartsOnePoolPerTickLowestStageFirst) {
    const std::vector<uint64_t> bases = {2000, 5000, 9000, 12000, 15000};
    const std::vector<size_t> stages = {2, 4, 6, 8, 10};
    for (size_t tick = 0; tick < stages.size(); ++tick) {
        Record().JACKPOT_Update(1.0f);
        for (size_t k = 0; k < stages.size(); ++k) {
            const uint64_t value = Wallet().jackpotCurrentAward[stages[k]];
            const uint64_t expected = k < tick ? bases[k] + (tick - k) : k == tick ? bases[k] : 0;
            EXPECT_EQ(value, expected) << "tick " << tick << " stage index " << stages[k];
        }
        // A drawn countdown of 3 would restart the pool again within these ticks.
        Wallet().jackpotCountDownCounter[stages[tick]] = 1000;
    }
}

TEST_F(JackpotTest, RestartsDrawEveryCountdownAndNothingElse) {
    std::set<uint64_t> seen;
    for (int i = 0; i < 600; ++i) {
        Record().JACKPOT_ReStart(4);
        seen.insert(Wallet().jackpotCountDownCounter[4]);
        EXPECT_EQ(Wallet().jackpotCurrentAward[4], 5000u);
    }
    EXPECT_EQ(seen, (std::set<uint64_t>{3, 12, 48, 144, 288, 720}));
    for (const int index : {-1, 0, 1, 11, 12, 40}) {
        Record().JACKPOT_ReStart(index);
    }
    EXPECT_EQ(Wallet().jackpotCurrentAward[0], 0u);
    EXPECT_EQ(Wallet().jackpotCurrentAward[11], 0u);
}

TEST_F(JackpotTest, AWonPoolIsPaidIntoTheChipsAndRestarts) {
    RunAllPools();
    Wallet().jackpotCurrentAward[6] = 9876;
    MessageLog messages("CashAsset");
    EXPECT_EQ(Record().JACKPOT_Accept(6), 9876u);
    EXPECT_EQ(Wallet().Chips(), 50u + 9876u);
    EXPECT_EQ(messages.lines, std::vector<std::string>{"MsgInfo_CashAsset_ChipsChange=9926"});
    EXPECT_EQ(Wallet().jackpotCurrentAward[6], 9000u);

    EXPECT_EQ(Record().JACKPOT_Accept(1), 0u);
    EXPECT_EQ(Record().JACKPOT_Accept(12), 0u);
    EXPECT_EQ(Record().JACKPOT_Accept(-3), 0u);
    EXPECT_EQ(Wallet().Chips(), 9926u);
}

TEST_F(JackpotTest, APaidPoolStopsAtTheWalletsCapInsteadOfWrapping) {
    RunAllPools();
    Wallet().SetChips(bingo::CashAsset::kMaxBalance - 10);
    Wallet().jackpotCurrentAward[2] = 2500;
    EXPECT_EQ(Record().JACKPOT_Accept(2), 2500u);
    EXPECT_EQ(Wallet().Chips(), bingo::CashAsset::kMaxBalance);
}

TEST_F(JackpotTest, AWalletWithShortArraysIsLeftAlone) {
    Wallet().jackpotCurrentAward.resize(3);
    Wallet().jackpotCountDownCounter.resize(3);
    for (int i = 0; i < 4; ++i) Record().JACKPOT_Update(1.5f);
    // Restarted on the first tick, then three chips.
    EXPECT_EQ(Wallet().jackpotCurrentAward[2], 2003u);
    EXPECT_EQ(Record().JACKPOT_Accept(4), 0u);
}

}  // namespace
}  // namespace recordtest
