/*
 * Applies the effects of daubs, bingos and round entry. A daub lights its cell, adds experience,
 * pays the object on the cell and advances the daily and weekly tile counts. Most awards gather in
 * the round's own counters, while golden egg amounts and goal counts go straight into the wallet.
 * PayBingos later adds the chips for bingos to the same chip counter.
 */
#include "engine/RoundRules.h"

#include "common/MessageCenter.h"
#include "engine/GameManager.h"
#include "record/CashAsset.h"
#include "record/RecordManager.h"
#include "record/UT_HelperRules.h"
#include "tables/SysDefine.h"

namespace bingo {

// Call once per daub: Lighten is set but not tested here, so a repeated call pays and counts
// again.
void RoundRules::RightDaub(GameManager& round, CashAsset& wallet, int32_t cardIndex, Cell& cell) {
    cell.Lighten = true;
    PayDaubsExperience(round, 1);
    PayObjectAndCount(round, wallet, cardIndex, cell);
}

void RoundRules::RightDaubOwingExperience(GameManager& round, CashAsset& wallet, int32_t cardIndex,
                                          Cell& cell) {
    cell.Lighten = true;
    PayObjectAndCount(round, wallet, cardIndex, cell);
}

// Linear in the number of daubs, so one call for 5 daubs adds the same experience as five calls
// for 1.
void RoundRules::PayDaubsExperience(GameManager& round, int32_t daubs) {
    round.SetGotExp(round.GotExp() + daubs * SysDefine::ExpOfNormalCell);
}

void RoundRules::PayObjectAndCount(GameManager& round, CashAsset& wallet, int32_t cardIndex,
                                   Cell& cell) {
    // Most cells hold nothing.
    if (cell.ObjType != ObjectType::None) PayObject(round, wallet, cardIndex, cell);
    wallet.SetToday_DaubTiles(wallet.Today_DaubTiles() + 1);
    wallet.SetWeek_DaubTiles(wallet.Week_DaubTiles() + 1);
}

// Kinds without a case, None among them, pay nothing. The double cells only raise a counter here;
// what was earned before or after them is multiplied when the amounts are worked out.
void RoundRules::PayObject(GameManager& round, CashAsset& wallet, int32_t cardIndex, Cell& cell) {
    switch (cell.ObjType) {
        case ObjectType::EXP:
            round.SetGotExp(round.GotExp() + SysDefine::ExpPerCell);
            break;
        case ObjectType::Coin:
            round.SetGotCoin(round.GotCoin() + SysDefine::CoinPerCell);
            // The egg's share enters the wallet at once, so a double-payout cell does not raise
            // it.
            wallet.SetGoldenEggCoin(wallet.GoldenEggCoin() + SysDefine::GiveEggCoinPerCell);
            break;
        case ObjectType::Chips:
            round.SetGotChips(round.GotChips() + SysDefine::ChipsPerCell);
            wallet.SetGoldenEggChips(wallet.GoldenEggChips() + SysDefine::GiveEggChipsPerCell);
            break;
        case ObjectType::NumberMore:
            // The balls are added before the message goes out, so a handler that reads the count
            // during the send finds the new value.
            round.HatchBallLeftNum += GameManager::HatchPowerupsAddBallNum;
            MessageCenter::SendMessage(SysDefine::MsgType_FreshLeftBallInfo,
                                       KeyValuesUpdate(SysDefine::MsgInfo_FreshLeftBallInfo, ""));
            break;
        case ObjectType::DoubleXp:
            ++round.GotDoubleXp;
            break;
        case ObjectType::DirectBingo:
            // Marks the cell passed in and also tells the round, by card, column and row.
            cell.Bingo = true;
            round.GmSetCellBingo(cardIndex, cell.Col, cell.Row);
            break;
        case ObjectType::DoublePayout:
            ++round.Got2xPayout;
            break;
        case ObjectType::Puzzles:
            round.SetGotPuzzles(round.GotPuzzles() + SysDefine::PuzzlesPerCell);
            break;
        case ObjectType::Box:
            round.SetGotBox(round.GotBox() + SysDefine::BoxPerCell);
            break;
        case ObjectType::Gift:
            round.SetGotGift(round.GotGift() + SysDefine::GiftPerCell);
            break;
        default:
            break;
    }
}

int32_t RoundRules::BingoChips(int32_t bingoCount, bool unlockMega, int32_t betPerCard) {
    // Only a count equal to the limit is lowered; smaller counts pass through unchanged.
    if (bingoCount == GameManager::LimitBingoNum && !unlockMega) bingoCount = 3;
    return UT_HelperRules::GetBingoAwardChips(bingoCount, betPerCard);
}

// Adds to the chip counter on every call, so run it once per round, before the chips are paid out.
void RoundRules::PayBingos(GameManager& round) {
    for (const Card& card : round.m_cardList) {
        round.SetGotChips(round.GotChips() +
                          BingoChips(card.GetBingoCount(), round.UnlockMega, round.BetPerCard));
    }
}

void RoundRules::CountRoundEntered(const GameManager& round, RecordManager& record) {
    constexpr int32_t kRoundsBegunWrap = 100;
    int32_t begun = record.PlayStageNumYet() + 1;
    // A stored count of 98 becomes 99, and 99 becomes 0, so the record never receives 100 from
    // here.
    if (begun >= kRoundsBegunWrap) begun = 0;
    record.SetPlayStageNumYet(begun);
    if (UT_HelperRules::IsJackpotStage(round.StageIndex)) {
        CashAsset& wallet = record.GetCashAsset();
        wallet.SetToday_PlayRoundsOfJackpotStages(wallet.Today_PlayRoundsOfJackpotStages() + 1);
        wallet.SetWeek_PlayRoundsOfJackpotStages(wallet.Week_PlayRoundsOfJackpotStages() + 1);
    }
}

}  // namespace bingo
