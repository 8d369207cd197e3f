// What a finished round pays: the doubled winnings, one counted round on the level ladder, new
// puzzle pieces and a completed puzzle's chips, all written in one save, and only once.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameManager.h"
#include "engine/RoundPayout.h"
#include "record/IOHelper.h"
#include "record/RecordManager.h"
#include "record/UT_HelperRules.h"
#include "support/RecordFixture.h"
#include "tables/CSVManager.h"
#include "tables/RandTools.h"

namespace recordtest {
namespace {

using bingo::GameManager;
using bingo::RecordManager;
using bingo::RoundPayout;

// Each test starts with the tables loaded, a fixed random seed and the record read in, then builds
// a round with Round() and pays it into the wallet that Wallet() exposes.
class RoundPayoutTest : public RecordFixture {
  protected:
    void SetUp() override {
        // GoogleTest calls only the most derived SetUp, so the base fixture's preparation would be
        // skipped without this call.
        RecordFixture::SetUp();
        bingo::CSVManager::Instance().Init();
        bingo::RandTools::UseSeed(5);
        Record().Init();
        Record().ReadConfig();
        Record().ReadRecord();
    }
    // A finished round on the stage with the given winnings.
    GameManager& Round(int32_t stage, int32_t exp, int32_t coin, int32_t chips, int32_t puzzles) {
        // The GameManager is one shared instance and Reset zeroes its winnings, so Reset must come
        // before the setters. The double flags are set by the tests afterwards, on the returned
        // round.
        GameManager& round = GameManager::Instance();
        round.Reset();
        round.PushData_SelectStage(stage);
        round.SetGotExp(exp);
        round.SetGotCoin(coin);
        round.SetGotChips(chips);
        round.SetGotPuzzles(puzzles);
        return round;
    }
    RecordManager& Record() { return RecordManager::Instance(); }
    // Returned by reference, so a read after PayRound sees the balances it has just changed.
    bingo::CashAsset& Wallet() { return Record().GetCashAsset(); }
};

TEST_F(RoundPayoutTest, DoubleExperienceAndDoublePayoutMultiplyTheWinnings) {
    // The base winnings are 20 exp, 30 coins and 7 chips. Holding several doubles still multiplies
    // by two once: three double XP give 40 exp, not 160, and two payouts give 60 coins and 14
    // chips.
    const struct {
        int32_t doubleXp, payout2x;
        int32_t exp, coin, chips;
    } cases[] = {
        {0, 0, 20, 30, 7},
        {1, 0, 40, 30, 7},
        {0, 2, 40, 60, 14},
        {3, 1, 60, 60, 14},
    };
    for (const auto& c : cases) {
        GameManager& round = Round(1, 20, 30, 7, 3);
        round.GotDoubleXp = c.doubleXp;
        round.Got2xPayout = c.payout2x;
        const RoundPayout::Amounts amounts = RoundPayout::AwardAmounts(round);
        EXPECT_EQ(amounts.exp, c.exp) << c.doubleXp << "/" << c.payout2x;
        EXPECT_EQ(amounts.coin, c.coin) << c.doubleXp << "/" << c.payout2x;
        EXPECT_EQ(amounts.chips, c.chips) << c.doubleXp << "/" << c.payout2x;
        EXPECT_EQ(amounts.puzzles, 3) << "pieces are never multiplied";
    }
}

TEST_F(RoundPayoutTest, TheRoundIsPaidOnceAndSavedWholeInOneWrite) {
    GameManager& round = Round(2, 15, 200, 9, 0);
    round.Got2xPayout = 1;
    // Balances are noted before paying, so the checks compare differences and don't depend on what
    // the wallet starts with.
    const uint64_t coins = Wallet().Coin();
    const uint64_t chips = Wallet().Chips();
    const RoundPayout::Paid paid = RoundPayout::PayRound(round, Record());
    EXPECT_EQ(paid.amounts.coin, 400);
    EXPECT_EQ(Wallet().Coin(), coins + 400);
    EXPECT_EQ(Wallet().Chips(), chips + 18);
    EXPECT_EQ(Record().UpgradeProcess(), 1);
    // With the round's own winnings emptied by the payment, a second PayRound finds nothing left
    // to award.
    EXPECT_EQ(round.GotExp() + round.GotCoin() + round.GotChips(), 0);

    std::string whyNot;
    // Read back from the file, since the wallet in memory would show the new balances even if
    // nothing had been saved.
    const auto onDisk = bingo::IOHelper::GetData(SaveFile().string(), &whyNot);
    ASSERT_TRUE(onDisk && onDisk->wallet) << whyNot;
    EXPECT_EQ(onDisk->wallet->Coin(), coins + 400);
    EXPECT_EQ(onDisk->wallet->Chips(), chips + 18);
    EXPECT_EQ(onDisk->wallet->UpgradeProcess, 1);

    const RoundPayout::Paid again = RoundPayout::PayRound(round, Record());
    EXPECT_EQ(again.amounts.coin + again.amounts.chips + again.amounts.exp, 0);
    EXPECT_EQ(Wallet().Coin(), coins + 400);
    // The ladder stays at 1 as well, because the emptied round has no experience left to count.
    EXPECT_EQ(Record().UpgradeProcess(), 1);
}

TEST_F(RoundPayoutTest, ARoundWithoutExperienceCountsNothingOnTheLadder) {
    // Coins alone don't make a round count: ten are won here, but the experience is 0.
    RoundPayout::PayRound(Round(1, 0, 10, 0, 0), Record());
    EXPECT_EQ(Record().UpgradeProcess(), 0);
}

TEST_F(RoundPayoutTest, NewPiecesGoInFrontOfTheStoredOnesAndAreNeverStoredTwice) {
    // Stage 1 keeps its pieces in entry 0, as one comma-separated list.
    Wallet().PuzzleCardData[0] = "7,3,12";
    const RoundPayout::Paid paid = RoundPayout::PayRound(Round(1, 5, 0, 0, 4), Record());
    ASSERT_EQ(paid.newPieces.size(), 4u);
    EXPECT_EQ(paid.piecesBefore, "7,3,12");
    std::string expected;
    // Every new piece brings its own trailing comma, so pieces 5 and 1 would give "5,1,7,3,12".
    for (const int32_t piece : paid.newPieces) expected += std::to_string(piece) + ",";
    EXPECT_EQ(*Wallet().PuzzleCardData[0], expected + "7,3,12");
    std::vector<int32_t> all = bingo::UT_HelperRules::ParseIntList(*Wallet().PuzzleCardData[0]);
    // Sorting puts equal pieces side by side, where adjacent_find can see them.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_TRUE(std::all_of(all.begin(), all.end(), [](int32_t p) { return p >= 1 && p <= 12; }));
    EXPECT_FALSE(paid.puzzleCompleted);
}

TEST_F(RoundPayoutTest, TheLastPiecePaysThePuzzleOnceAndExtraPiecesAreLost) {
    // Stage 1: 12 pieces, 6 chips. Eleven held, two won.
    Wallet().PuzzleCardData[0] = "1,2,3,4,5,6,7,8,9,10,11";
    const uint64_t chips = Wallet().Chips();
    const RoundPayout::Paid paid = RoundPayout::PayRound(Round(1, 5, 0, 0, 2), Record());
    // Only piece 12 was missing, so the second piece won has nowhere to go and is dropped.
    EXPECT_EQ(paid.newPieces, std::vector<int32_t>{12});
    EXPECT_TRUE(paid.puzzleCompleted);
    EXPECT_EQ(paid.puzzleAward, 6u);
    EXPECT_EQ(Wallet().Chips(), chips + 6);
    EXPECT_TRUE(Wallet().PuzzleCardAwardYet[0]);
    std::string whyNot;
    const auto onDisk = bingo::IOHelper::GetData(SaveFile().string(), &whyNot);
    ASSERT_TRUE(onDisk && onDisk->wallet);
    EXPECT_TRUE(onDisk->wallet->PuzzleCardAwardYet[0]) << "the flag is written with the chips";
    EXPECT_EQ(onDisk->wallet->Chips(), chips + 6);

    // The puzzle is full and its award flag set, so three more pieces neither change the list nor
    // pay the 6 chips again.
    const RoundPayout::Paid later = RoundPayout::PayRound(Round(1, 5, 0, 0, 3), Record());
    EXPECT_TRUE(later.newPieces.empty());
    EXPECT_FALSE(later.puzzleCompleted);
    EXPECT_EQ(Wallet().Chips(), chips + 6);
}

TEST_F(RoundPayoutTest, AStageWithoutARecordKeepsNoPieces) {
    const RoundPayout::Paid paid = RoundPayout::PayRound(Round(13, 5, 0, 0, 3), Record());
    EXPECT_TRUE(paid.newPieces.empty());
    // Entries are optional, and an unset one counts the same as an empty list.
    for (const auto& entry : Wallet().PuzzleCardData) EXPECT_EQ(entry.value_or(""), "");
}

}  // namespace
}  // namespace recordtest
