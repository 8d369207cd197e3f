#include "sim/RoundSimulator.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "engine/ColumnNumbers.h"
#include "engine/GameManager.h"
#include "engine/RoundPayout.h"
#include "engine/RoundRules.h"
#include "record/RecordManager.h"
#include "record/UT_HelperRules.h"
#include "tables/CSVManager.h"

namespace bingo {

// The first failed check gives the message. The choice itself changes only when its bet is 0.
std::string RoundSimulator::Validate(Choice& choice) {
    const CF_StageConfig::DataEntry* stage = CSVManager::StageEntry(choice.stage);
    if (!stage) return "unknown stage " + std::to_string(choice.stage);
    if (choice.cards < 1 || choice.cards > GameManager::PlayCardNumMax) {
        return "card count " + std::to_string(choice.cards) + " is outside 1 to 6";
    }
    const std::vector<int32_t> bets = UT_HelperRules::ParseIntList(stage->kBetRange());
    if (bets.empty()) return "stage " + std::to_string(choice.stage) + " offers no bets";
    if (choice.bet == 0) {
        // As the bet screen does: the default bet, or the first one when the default is not
        // among the stage's bets (stage 12).
        const bool offered =
            std::find(bets.begin(), bets.end(), stage->iBetDefault()) != bets.end();
        choice.bet = offered ? stage->iBetDefault() : bets.front();
    }
    // A bet filled in above comes from this list and passes; this stops a bet the caller named
    // that the stage lacks.
    if (std::find(bets.begin(), bets.end(), choice.bet) == bets.end()) {
        return "stage " + std::to_string(choice.stage) + " does not offer the bet " +
               std::to_string(choice.bet) + " (bets: " + stage->kBetRange() + ")";
    }
    return {};
}

RoundSimulator::RoundSimulator(const Choice& choice) : choice_(choice) {
    const CF_StageConfig::DataEntry& stage = *CSVManager::StageEntry(choice.stage);
    const std::vector<int32_t> bets = UT_HelperRules::ParseIntList(stage.kBetRange());
    const std::vector<int32_t> pieces = UT_HelperRules::ParseIntList(stage.kPuzzlePerCard());
    // Bets and pieces are parallel lists: with bets 5,10,20 and pieces 1,2,3, a bet of 10 has
    // index 1 and brings 2 pieces per card. A piece list too short for the index gives 0.
    betIndex_ = static_cast<size_t>(std::find(bets.begin(), bets.end(), choice.bet) - bets.begin());
    piecesPerCard_ = betIndex_ < pieces.size() ? pieces[betIndex_] : 0;
}

void RoundSimulator::PlayRound(bool keepDetails, Result& result) const {
    GameManager& round = GameManager::Instance();
    RecordManager& record = RecordManager::Instance();
    CashAsset& wallet = record.GetCashAsset();
    const Choice& choice = choice_;
    const CF_StageConfig::DataEntry& stage = *CSVManager::StageEntry(choice.stage);
    result.stage = choice.stage;
    result.bet = choice.bet;
    result.cardCount = choice.cards;
    result.cards.clear();
    result.planned.clear();
    result.drawn.clear();
    result.bingos.clear();
    result.bingoCounts.clear();
    result.chipsBought = 0;

    // The lobby and the bet screen.
    round.Reset();
    round.PushData_SelectStage(choice.stage);
    const bool puzzleComplete =
        UT_HelperRules::GetPuzzlesCompleteProcess(choice.stage) >= stage.iPuzzleSize();
    round.BetNeedChips = choice.bet * choice.cards;
    round.BetPerCard = choice.bet;
    round.PlayCardNum = choice.cards;
    round.UnlockMega = choice.bet >= stage.iUnlockMega();
    round.JigsawNum = puzzleComplete ? 0 : piecesPerCard_;

    // The powerups screen takes the stake; what the wallet lacks is bought.
    const auto stake = static_cast<uint64_t>(round.BetNeedChips);
    if (wallet.Chips() < stake) {
        result.chipsBought = static_cast<int32_t>(stake - wallet.Chips());
        wallet.SetChips(stake);
    }
    wallet.TryUseChips(stake);
    result.chipsStaked = round.BetNeedChips;

    // The round screen.
    RoundRules::CountRoundEntered(round, record);
    round.ComputeDataCtrlProp();
    round.InitPlanBallData();
    if (keepDetails) result.planned = round._planDepotList;

    // The round screen draws while balls are left and not every card is locked; a draw that
    // yields no ball would yield none again, so the simulated round ends there.
    CardWatches watches;
    Watch(round, watches);
    int32_t daubs = 0;
    while (!round.LockBingoLimitAll && round.HatchBallLeftNum > 0) {
        const int32_t ball = round.HatchBallData();
        if (ball <= 0) break;
        if (keepDetails) result.drawn.push_back(ball);
        const int32_t column = GameManager::GetBingoIndex(ball);
        uint8_t& showing = watches.cardsShowing[static_cast<size_t>(ball)];
        for (uint32_t cards = showing; cards != 0; cards &= cards - 1) {
            const int32_t card = std::countr_zero(cards);
            if (round.IsLockBingoLimit(card)) continue;
            // The first row showing the number is daubed; a number shown twice in its column
            // waits for another call.
            uint8_t& rows = watches.rowsOf[static_cast<size_t>(card)][static_cast<size_t>(ball)];
            const int32_t row = std::countr_zero(rows);
            rows &= static_cast<uint8_t>(rows - 1);
            if (rows == 0) showing &= static_cast<uint8_t>(~(1u << card));
            Daub(round, wallet, card,
                 *round.m_cardList[static_cast<size_t>(card)].GetCell(column, row), watches);
            ++daubs;
        }
    }
    // Nothing of the round reads its experience before the summary pays it.
    RoundRules::PayDaubsExperience(round, daubs);

    RoundRules::PayBingos(round);
    round.FreshInOutCompensatePool();

    if (const std::vector<int32_t>* selected = round.PlanSelectedCards()) {
        if (!result.selected) result.selected.emplace();
        result.selected->assign(selected->begin(), selected->end());
    } else {
        result.selected.reset();
    }
    result.plannedBingos = round.PlanBingoNums();
    for (const Card& card : round.m_cardList) {
        result.bingoCounts.push_back(card.GetBingoCount());
        if (keepDetails) {
            result.cards.emplace_back(card.CellNumberList().begin(), card.CellNumberList().end());
            result.bingos.push_back(card.BingoRecord());
        }
    }

    // The summary pays the round, and its progress bar's end runs the level-up check; the
    // award screens that queues are seen and closed at once.
    const RoundPayout::Paid paid = RoundPayout::PayRound(round, record);
    record.CheckUpgrageProcess();
    record.AwardOperationQueue().DropItems();
    result.chipsPaid = paid.amounts.chips;
    result.coinsWon = paid.amounts.coin;
    result.expWon = paid.amounts.exp;
    result.puzzlePieces = static_cast<int32_t>(paid.newPieces.size());
    result.playCards = record.PlayCards();
    result.hitCards = record.HitCards();
}

void RoundSimulator::Watch(const GameManager& round, CardWatches& watches) {
    watches.cardsShowing.fill(0);
    const size_t cards = std::min({round.m_cardList.size(), watches.rowsOf.size(),
                                   static_cast<size_t>(std::max(round.PlayCardNum, 0))});
    for (size_t card = 0; card < cards; ++card) {
        const Card& shown = round.m_cardList[card];
        std::array<uint8_t, 76>& rowsOf = watches.rowsOf[card];
        rowsOf.fill(0);
        uint32_t daubed = 0;
        for (int32_t column = 0; column < Card::kCols; ++column) {
            for (int32_t row = 0; row < Card::kRows; ++row) {
                const Cell& cell = *shown.GetCell(column, row);
                daubed |= static_cast<uint32_t>(cell.Lighten) << (column * Card::kRows + row);
                // A daubed cell, or one without a number of its column's fifteen, waits for no
                // call: its bits go to the number 0, which is never called.
                const bool waits =
                    !cell.Lighten &&
                    static_cast<uint32_t>(cell.CellId - FirstNumberOfColumn(column)) <
                        static_cast<uint32_t>(GameManager::DepotRowNum);
                const auto number = static_cast<size_t>(waits ? cell.CellId : 0);
                rowsOf[number] |= static_cast<uint8_t>(static_cast<uint32_t>(waits) << row);
                watches.cardsShowing[number] |=
                    static_cast<uint8_t>(static_cast<uint32_t>(waits) << card);
            }
        }
        watches.daubed[card] = daubed;
        watches.completedOthers[card] = BingoLines::CompletedOthers(daubed);
    }
}

void RoundSimulator::Daub(GameManager& round, CashAsset& wallet, int32_t cardIndex, Cell& cell,
                          CardWatches& watches) {
    RoundRules::RightDaubOwingExperience(round, wallet, cardIndex, cell);
    // Every daub is checked at once, so the card's lines recorded so far are all those complete
    // before this daub: the card's own check finds something only when this daub completes a
    // line, and only then it runs. The daub completes its column or its row when that is full
    // now, and a diagonal or the corners when they are full now and were not before.
    const auto card = static_cast<size_t>(cardIndex);
    uint32_t& daubed = watches.daubed[card];
    daubed |= 1u << (cell.Col * Card::kRows + cell.Row);
    const uint32_t column = BingoLines::MaskOf(BingoLines::kFirstCol + cell.Col);
    const uint32_t row = BingoLines::MaskOf(BingoLines::kFirstRow + cell.Row);
    const uint32_t others = BingoLines::CompletedOthers(daubed);
    if ((daubed & column) != column && (daubed & row) != row &&
        others == watches.completedOthers[card]) {
        return;
    }
    watches.completedOthers[card] = others;
    round.CheckNewBingo(cardIndex);
}

}  // namespace bingo
