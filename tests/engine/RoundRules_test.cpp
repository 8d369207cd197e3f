// The round's rules that the round screen and the simulator share: what a daub and a card's
// bingos pay, the count of rounds begun, and the payout of a round's coins and chips.
#include "engine/RoundRules.h"

#include <cstdint>
#include <vector>

#include "engine/GameManager.h"
#include "record/RecordManager.h"
#include "support/EngineFixture.h"

namespace enginetest {
namespace {

using bingo::GameManager;
using bingo::RecordManager;
using bingo::RoundRules;

using RoundRulesTest = EngineFixture;

TEST_F(RoundRulesTest, ABingoPaysItsBetsFourCountAsThreeUnlessMegaFiveAndMorePayFour) {
    // Each bet pays 7 chips here. Four bingos pay 3 bets, 21 chips, or 4 bets, 28 chips, with
    // mega. From five on the payout stays at 4 bets, and a negative count pays nothing.
    const struct {
        int32_t bingos;
        bool mega;
        int32_t bets;
    } cases[] = {{0, false, 0}, {1, false, 1}, {2, false, 2},  {3, false, 3}, {4, false, 3},
                 {4, true, 4},  {5, false, 4}, {13, false, 4}, {-1, true, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundRules::BingoChips(c.bingos, c.mega, 7), 7 * c.bets)
            << c.bingos << " bingos, mega " << c.mega;
    }
}

TEST_F(RoundRulesTest, EnteringARoundCountsItWrappingAtAHundredAndJackpotStagesForTheGoals) {
    GameManager& round = GameManager::Instance();
    RecordManager& record = RecordManager::Instance();
    bingo::CashAsset& wallet = record.GetCashAsset();
    round.StageIndex = 1;
    // Starting at 98 lets two entries show both the last value, 99, and the wrap to 0.
    record.SetPlayStageNumYet(98);
    RoundRules::CountRoundEntered(round, record);
    EXPECT_EQ(record.PlayStageNumYet(), 99);
    RoundRules::CountRoundEntered(round, record);
    EXPECT_EQ(record.PlayStageNumYet(), 0);
    // Stage 1 is no jackpot stage, so its two rounds leave the goal counters alone. One round on
    // stage 3 then raises the day's and the week's counter together.
    EXPECT_EQ(wallet.Today_PlayRoundsOfJackpotStages(), 0);
    round.StageIndex = 3;  // a jackpot stage
    RoundRules::CountRoundEntered(round, record);
    EXPECT_EQ(wallet.Today_PlayRoundsOfJackpotStages(), 1);
    EXPECT_EQ(wallet.Week_PlayRoundsOfJackpotStages(), 1);
}

// What the round and the wallet hold after daubs of one cell of every kind.
std::vector<int64_t> DaubEveryKind(bool owingExperience) {
    GameManager& round = GameManager::Instance();
    bingo::CashAsset& wallet = RecordManager::Instance().GetCashAsset();
    round.Reset();
    round.m_cardList.emplace_back(0);
    const bingo::ObjectType kinds[] = {
        bingo::ObjectType::None,        bingo::ObjectType::EXP,
        bingo::ObjectType::Coin,        bingo::ObjectType::Chips,
        bingo::ObjectType::NumberMore,  bingo::ObjectType::DoubleXp,
        bingo::ObjectType::DirectBingo, bingo::ObjectType::DoublePayout,
        bingo::ObjectType::Puzzles,     bingo::ObjectType::Box,
        bingo::ObjectType::Gift};
    // The wallet is not reset between the two calls of this function, so its counters are noted
    // here and subtracted at the end, in this same order.
    const std::vector<int64_t> before = {wallet.Today_DaubTiles(), wallet.Week_DaubTiles(),
                                         wallet.GoldenEggCoin(), wallet.GoldenEggChips(),
                                         wallet.Today_GetSingleBingos()};
    int32_t row = 0;
    for (bingo::ObjectType kind : kinds) {
        // The index walks the card five cells at a time: kind 0 goes to (0, 0), kind 5 to (0, 1)
        // and kind 10 to (0, 2), so no cell is daubed twice.
        bingo::Cell& cell = *round.m_cardList[0].GetCell(row % 5, row / 5);
        ++row;
        // The kind is written over whatever the cell held, so the outcome doesn't hang on how the
        // card was filled.
        cell.ObjType = kind;
        if (owingExperience) {
            RoundRules::RightDaubOwingExperience(round, wallet, 0, cell);
        } else {
            RoundRules::RightDaub(round, wallet, 0, cell);
        }
        EXPECT_TRUE(cell.Lighten);
    }
    // By now row has reached 11, the number of daubs made, and their experience is paid in one
    // call.
    if (owingExperience) RoundRules::PayDaubsExperience(round, row);
    // Experience comes first because the test reads it by index; the other values are only
    // compared as a whole.
    return {round.GotExp(),
            round.GotCoin(),
            round.GotChips(),
            round.GotPuzzles(),
            round.GotBox(),
            round.GotGift(),
            round.GotDoubleXp,
            round.Got2xPayout,
            round.HatchBallLeftNum,
            round.m_cardList[0].GetBingoCount(),
            wallet.Today_DaubTiles() - before[0],
            wallet.Week_DaubTiles() - before[1],
            wallet.GoldenEggCoin() - before[2],
            wallet.GoldenEggChips() - before[3],
            wallet.Today_GetSingleBingos() - before[4]};
}

TEST_F(RoundRulesTest, DaubsOwingTheirExperiencePayAsRightDaubsOnceItIsPaid) {
    const std::vector<int64_t> daubed = DaubEveryKind(false);
    // Eleven daubs earn the normal cell's experience each, the EXP cell included, which adds
    // ExpPerCell on top.
    EXPECT_EQ(daubed[0], 11 * bingo::SysDefine::ExpOfNormalCell + bingo::SysDefine::ExpPerCell)
        << "one for every cell, and the EXP";
    // The whole list is compared, so putting off the experience must not change coins, chips,
    // bingos or wallet counters either.
    EXPECT_EQ(DaubEveryKind(true), daubed);
}

}  // namespace
}  // namespace enginetest
