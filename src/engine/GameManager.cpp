/*
 * Holds the state of one round and passes it between the screens, the cards and the records. Reset
 * empties the round, then the stage, bet and card count are chosen, and the box's card is drawn
 * within that count. Calls about a card check its index against m_cardList and leave the work to
 * the card. Winnings go through setters that store the new total and announce it, while the count
 * of rounds and the compensation pool live in stores outside this object.
 */
#include "engine/GameManager.h"

#include <algorithm>

#include "common/MessageCenter.h"
#include "record/RecordManager.h"
#include "record/UT_HelperRules.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Registry.h"
#include "tables/CSVManager.h"
#include "tables/RandTools.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {}  // namespace

GameManager& GameManager::MakeInstance() {
    return rt::Registry::Global().Get<GameManager>();
}

// ---- Lifecycle and choices ----

void GameManager::Reset() {
    ResetStageConfig();
    DefaultLightedNum = 0;
    JigsawNum = 0;
    BoxNum = 0;
    BoxPreparedNum = 0;
    BoxPreparedCardIndex = 0;
    CoinNum = 0;
    ResetDepotBall();
    m_outBall.clear();
    _latestBall.clear();
    HatchBallLeftNum = HatchBallDefaultNum;
    // The cards go with the list: resetting each first would leave nothing anyone could see.
    m_cardList.clear();
    // Zeroed through the setters rather than the fields, so listeners showing the last round's
    // winnings hear of the zeros.
    SetGotExp(0);
    SetGotCoin(0);
    SetGotChips(0);
    SetGotPuzzles(0);
    SetGotBox(0);
    SetGotGift(0);
    GotDoubleXp = 0;
    Got2xPayout = 0;
    BoxOpenYet = false;
    allBall.clear();
    HitBingoLimit.fill(false);
    LockBingoLimitAll = false;
}

void GameManager::ResetStageConfig() {
    StageIndex = 1;
    BetNeedChips = 0;
    BetPerCard = 1;
    PlayCardNum = 1;
    UnlockMega = false;
    m_powerups.clear();
}

void GameManager::PushData_SelectStage(int32_t index) {
    StageIndex = index;
    // A skin selected in the record wins over the stage's own. Only the default value falls
    // through to the stage table, and a stage with no entry there leaves SkinIndex at that
    // default.
    SkinIndex = RecordManager::Instance().CurSelectedSkinIndex();
    if (SkinIndex == SysDefine::ShopSkinIndexDefault) {
        if (const auto* stage = CSVManager::StageEntry(index)) SkinIndex = stage->iSkinId();
    }
}

void GameManager::ComputeDataCtrlProp() {
    BoxNum = SysDefine::DefaultBoxNumPerCard;
    DefaultLightedNum = SysDefine::DefaultLightedNumPerCard;
    // PlayCardNum must be set before this draw: with 3 cards the bounds are 0 and 2.
    BoxPreparedCardIndex = RandTools::GetSimpleRandomRange(0, PlayCardNum - 1);
    CoinNum = SysDefine::DefaultCoinNumPerCard;
}

int32_t GameManager::playGameTimes() const {
    return rt::Prefs().GetInt(playGameTimesKey_, 0);
}

void GameManager::SetplayGameTimes(int32_t value) {
    rt::Prefs().SetInt(playGameTimesKey_, value);
}

// ---- Cards ----

Cell* GameManager::GetCellData(int32_t cardIndex, int32_t cellCol, int32_t cellRow) {
    if (!IsValidCardIndex(cardIndex)) {
        rt::Log::Error("error: outrange of cardList," + std::to_string(cardIndex));
        return nullptr;
    }
    Card& card = m_cardList[static_cast<size_t>(cardIndex)];
    Cell* cell = card.GetCell(cellCol, cellRow);
    // A CellId of 0 means no number yet. The number given here stays in the cell, so later calls
    // return it unchanged.
    if (cell && cell->CellId == 0)
        cell->CellId = GetRandomBall(cellCol, card.GetCardLineNum(cellCol));
    return cell;
}

int32_t GameManager::GetRandomBall(int32_t col, const std::array<int32_t, 5>& banNum) {
    std::string shown = "当前值: ";
    for (int32_t number : banNum) shown += std::to_string(number) + " ";
    rt::Log::Error(shown);
    // Column 2 offers 31 to 45. Five bans strike out at most five of the 15 numbers, so at least
    // ten remain; a ban of 0, a repeat or a number of another column strikes out nothing more.
    FixedList<int32_t, DepotRowNum> candidates;
    for (int32_t k = 1; k <= DepotRowNum; ++k) {
        const int32_t number = DepotRowNum * col + k;
        if (std::find(banNum.begin(), banNum.end(), number) == banNum.end()) {
            candidates.push_back(number);
        }
    }
    if (candidates.empty()) return 0;
    return candidates[static_cast<size_t>(
        RandTools::Range(0, static_cast<int32_t>(candidates.size())))];
}

int32_t GameManager::GetWaitFlyCellNumber(int32_t cardIndex) const {
    if (!IsValidCardIndex(cardIndex)) return 0;
    return m_cardList[static_cast<size_t>(cardIndex)].WaitFlyCellCount();
}

void GameManager::CheckNewBingo(int32_t cardIndex) {
    if (IsValidCardIndex(cardIndex)) m_cardList[static_cast<size_t>(cardIndex)].CheckNewBingo();
}

void GameManager::GmSetCellBingo(int32_t cardIndex, int32_t col, int32_t row) {
    if (IsValidCardIndex(cardIndex)) {
        m_cardList[static_cast<size_t>(cardIndex)].ForceGiveCellBingo(col, row);
    }
}

std::string GameManager::RandSelectNewBingo(int32_t cardIndex) {
    if (!IsValidCardIndex(cardIndex)) return {};
    return m_cardList[static_cast<size_t>(cardIndex)].RandSelectNewBingo();
}

std::vector<int32_t> GameManager::GetCellsOfBingo(const std::string& keyStr) {
    const LinePositions positions = BingoLines::PositionsOf(BingoLines::IndexOf(keyStr));
    return {positions.begin(), positions.end()};
}

bool GameManager::IsHitBingoLimitAll() const {
    if (PlayCardNum <= 0) return true;
    for (int32_t index = 0; index < PlayCardNum; ++index) {
        // Tested before the read, as HitBingoLimit has only PlayCardNumMax entries. With 2 cards
        // only the first two flags count.
        if (index >= PlayCardNumMax || !HitBingoLimit[static_cast<size_t>(index)]) return false;
    }
    return true;
}

void GameManager::CheckHitBingoLimit() {
    if (!UT_HelperRules::IsJackpotStage(StageIndex) && IsHitBingoLimitAll()) {
        // Only ever set here; it stays set until Reset clears it.
        LockBingoLimitAll = true;
    }
}

// ---- Powerups ----

ObjectType GameManager::GetWaitingPowerups() const {
    return m_powerups.empty() ? ObjectType::None : m_powerups.front();
}

bool GameManager::PutPowerupsToCell(ObjectType type, int32_t cardIndex, int32_t& out_col,
                                    int32_t& out_row) {
    // Set before any check, so a bad card index leaves -1 in both and not the caller's old values.
    out_col = -1;
    out_row = -1;
    if (!IsValidCardIndex(cardIndex)) return false;
    if (!m_cardList[static_cast<size_t>(cardIndex)].PutPowerupsToCell(type, out_col, out_row)) {
        return false;
    }
    // Done only once the card has accepted the powerup, so a refused one keeps waiting. Of several
    // equal ones just the first goes, and a type that was not waiting changes nothing.
    auto it = std::find(m_powerups.begin(), m_powerups.end(), type);
    if (it != m_powerups.end()) m_powerups.erase(it);
    return true;
}

void GameManager::SendGotAwardNow(const char* info, int32_t value) const {
    MessageCenter::SendMessage(gotAwardType_, KeyValuesUpdate(info, std::to_string(value)));
}

// ---- Winnings ----

void GameManager::SetGotCoin(int32_t value) {
    // Stored before it is announced, so a listener that reads GotCoin() sees the new value. The
    // message carries the total, not the gain.
    _gotCoin = value;
    SendGotAward(SysDefine::MsgInfo_GotAward_Coin, value);
}

void GameManager::SetGotChips(int32_t value) {
    _gotChips = value;
    SendGotAward(SysDefine::MsgInfo_GotAward_Chips, value);
}

void GameManager::SetGotExp(int32_t value) {
    _gotExp = value;
    SendGotAward(SysDefine::MsgInfo_GotAward_Exp, value);
}

void GameManager::SetGotPuzzles(int32_t value) {
    _gotPuzzles = value;
    SendGotAward(SysDefine::MsgInfo_GotAward_Puzzles, value);
}

void GameManager::SetGotBox(int32_t value) {
    _gotBox = value;
    SendGotAward(SysDefine::MsgInfo_GotAward_Box, value);
}

void GameManager::SetGotGift(int32_t value) {
    _gotGift = value;
    SendGotAward(SysDefine::MsgInfo_GotAward_Gift, value);
}

void GameManager::FreshInOutCompensatePool() {
    RecordManager& record = RecordManager::Instance();
    // The cast drops the fraction: a stake of 25 at ratio 0.5 credits 12, and with 20 chips won
    // the pool falls by 8. Each call books the round again, and after Reset stake and chips are
    // both 0, so this belongs once per round, before the Reset.
    const auto credited = static_cast<int32_t>(_inOutRatio * static_cast<float>(BetNeedChips));
    record.SetCompensateData(record.CompensateData() + credited - GotChips());
}

}  // namespace bingo
