/*
 * Turns a finished round's counters into changes to the wallet and the record. AwardAmounts only
 * reads the round and applies the multipliers. PayRound takes those amounts first, then credits
 * each kind and zeroes its counter, and saves once at the end. The counters decide what is still
 * owed, so crediting and zeroing must stay together.
 */
#include "engine/RoundPayout.h"

#include "engine/GameManager.h"
#include "record/PuzzlePieces.h"
#include "record/RecordManager.h"
#include "record/UT_HelperRules.h"
#include "tables/CSVManager.h"

namespace bingo {

RoundPayout::Amounts RoundPayout::AwardAmounts(const GameManager& round) {
    Amounts amounts;
    const int32_t exp = round.GotExp();
    // Both flags are counters, but only being above zero matters, and the bonuses add up: 10
    // experience with both gives 10 + 10 + 10 = 30, not 40.
    amounts.exp = exp + (round.GotDoubleXp > 0 ? exp : 0) + (round.Got2xPayout > 0 ? exp : 0);
    const int32_t payout = round.Got2xPayout > 0 ? 2 : 1;
    amounts.coin = round.GotCoin() * payout;
    amounts.chips = round.GotChips() * payout;
    amounts.puzzles = round.GotPuzzles();
    return amounts;
}

RoundPayout::Paid RoundPayout::PayRound(GameManager& round, RecordManager& record) {
    Paid paid;
    paid.stage = round.StageIndex;
    paid.amounts = AwardAmounts(round);
    CashAsset& wallet = record.GetCashAsset();
    const auto stageSlot = static_cast<size_t>(paid.stage - 1);
    // Stages count from 1, slots from 0. Copied before GenerateNewPuzzle runs, so it holds the old
    // pieces only.
    paid.piecesBefore = wallet.GetPuzzleCardData(stageSlot);

    // The experience amount is shown, not stored: a round with any counts once on the ladder.
    if (round.GotExp() > 0) {
        round.SetGotExp(0);
        record.SetUpgradeProcess(record.UpgradeProcess() + 1);
    }
    if (round.GotCoin() > 0) {
        wallet.AddCoin(static_cast<uint64_t>(paid.amounts.coin));
        round.SetGotCoin(0);
    }
    if (round.GotChips() > 0) {
        wallet.AddChips(static_cast<uint64_t>(paid.amounts.chips));
        round.SetGotChips(0);
    }
    if (round.GotPuzzles() > 0) {
        round.SetGotPuzzles(0);
        // A stage without a record or without a puzzle keeps no pieces.
        const CF_StageConfig::DataEntry* stage = CSVManager::StageEntry(paid.stage);
        const int32_t size = stage ? stage->iPuzzleSize() : 0;
        if (size > 0) {
            const auto held =
                static_cast<int32_t>(UT_HelperRules::ParseIntList(paid.piecesBefore).size());
            paid.newPieces =
                PuzzlePieces::GenerateNewPuzzle(wallet, paid.stage, size, paid.amounts.puzzles);
            const bool paidBefore = stageSlot < wallet.PuzzleCardAwardYet.size() &&
                                    wallet.PuzzleCardAwardYet[stageSlot];
            // With a size of 9, 7 held and 2 new pieces complete the puzzle; a stage already
            // marked as paid gets no second award.
            if (!paidBefore && held + static_cast<int32_t>(paid.newPieces.size()) >= size) {
                paid.puzzleCompleted = true;
                paid.puzzleAward = static_cast<uint64_t>(stage->iPuzzleAwardChips());
                record.CompletePuzzles(paid.stage, paid.puzzleAward);
            }
        }
    }
    record.SaveAwards();
    return paid;
}

}  // namespace bingo
