// The round's rules that the round screen and the simulator share: what a card's bingos pay,
// the count of rounds begun, and the payout of a round's coins and chips.
#include "engine/RoundRules.h"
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
    record.SetPlayStageNumYet(98);
    RoundRules::CountRoundEntered(round, record);
    EXPECT_EQ(record.PlayStageNumYet(), 99);
    RoundRules::CountRoundEntered(round, record);
    EXPECT_EQ(record.PlayStageNumYet(), 0);
    EXPECT_EQ(wallet.Today_PlayRoundsOfJackpotStages(), 0);
    round.StageIndex = 3;  // a jackpot stage
    RoundRules::CountRoundEntered(round, record);
    EXPECT_EQ(wallet.Today_PlayRoundsOfJackpotStages(), 1);
    EXPECT_EQ(wallet.Week_PlayRoundsOfJackpotStages(), 1);
}

}  // namespace
}  // namespace enginetest
