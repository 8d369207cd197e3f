/*
 * Deals a five by five card, detects the lines its daubed cells complete, and picks lines to aim
 * for or to keep open. Preparing a card fills the cells and then places objects by the counts held
 * in the round; later steps read and mark those same cells. CheckNewBingo compares the daubed
 * cells with the lines already recorded, then updates the wallet and sends messages. Two cell
 * numberings are in use and must not be mixed: layout positions are col + 5 x row, line positions
 * are col x 5 + row.
 */
#include "engine/Card.h"

#include <algorithm>

#include "engine/ColumnNumbers.h"
#include "engine/DrawPile.h"

#include "common/EngineLog.h"
#include "common/MessageCenter.h"
#include "engine/GameManager.h"
#include "record/RecordManager.h"
#include "record/UT_HelperRules.h"
#include "runtime/core/Log.h"
#include "tables/RandTools.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

// Column 2, row 2: the one index that is 12 in both numberings and also in the layout-ordered
// list.
constexpr int32_t kCentre = 12;
constexpr int32_t kJackpotBingoCount = 13;
constexpr int32_t kLineTries = 5;
constexpr uint32_t kEveryCell = (1u << 25) - 1;
constexpr uint32_t kEveryNumberOfAColumn = (1u << 15) - 1;

// The layout positions in layout order (column 0 rows 0 to 4, then column 1, ...): the order
// in which free cells are listed for the objects.
constexpr std::array<int32_t, 25> MakeLayoutOrder() {
    // Index 1 stands for column 0, row 1 and so holds layout position 5.
    std::array<int32_t, 25> order{};
    for (int32_t col = 0; col < 5; ++col) {
        for (int32_t row = 0; row < 5; ++row)
            order[static_cast<size_t>(5 * col + row)] = col + 5 * row;
    }
    return order;
}
constexpr std::array<int32_t, 25> kLayoutOrder = MakeLayoutOrder();

void SendCheckBingo(const char* info, int32_t cardIndex, int32_t count) {
    // Nobody to tell (a simulated round): skip building the message.
    if (!MessageCenter::HasListeners(SysDefine::MsgType_CheckBingo)) return;
    // The pair carries the card index in x and the bingo count in y.
    MessageCenter::SendMessage(
        SysDefine::MsgType_CheckBingo,
        KeyValuesUpdate(info, FloatPair{static_cast<float>(cardIndex), static_cast<float>(count)}));
}

bool IsOnJackpotStage() {
    return UT_HelperRules::IsJackpotStage(GameManager::Instance().StageIndex);
}

}  // namespace

Card::Card(int32_t index) : _index(index) {}

// ---- Layout ----

void Card::PrepareCellData() {
    _cellNumberList.clear();
    const RandTools::Draws draws;
    for (int32_t col = 0; col < kCols; ++col) {
        // Each column starts with a fresh pile of its own 15 numbers.
        DrawPile<int32_t> numbers(kColumnNumbers[static_cast<size_t>(col)].data(),
                                  kEveryNumberOfAColumn);
        for (int32_t row = 0; row < kRows; ++row) {
            Cell& cell = m_kCellData[static_cast<size_t>(col)][static_cast<size_t>(row)];
            cell.Col = col;
            cell.Row = row;
            cell.CellId = draws.TakeFrom(numbers);
            _cellNumberList.push_back(cell.CellId);
        }
    }
    FreeCells freePositions(kLayoutOrder.data(), kEveryCell);
    PlaceObjects(freePositions);
}

void Card::PrepareCellDataEditorMode(const PositionMap& dict) {
    std::array<int32_t, kCols * kRows> numbers;
#pragma GCC unroll 5
    for (int32_t col = 0; col < kCols; ++col) {
#pragma GCC unroll 5
        for (int32_t row = 0; row < kRows; ++row) {
            Cell& cell = m_kCellData[static_cast<size_t>(col)][static_cast<size_t>(row)];
            cell.Col = col;
            cell.Row = row;
            // The map is keyed by layout position, while the flat list runs column by column:
            // column 2, row 1 is read from key 7 and stored at index 11, the same order
            // PrepareCellData produces.
            cell.CellId = dict.Get(col + 5 * row);
            numbers[static_cast<size_t>(col * kRows + row)] = cell.CellId;
        }
    }
    _cellNumberList.Assign(numbers.data(), numbers.size());
    FreeCells freePositions(kLayoutOrder.data(), kEveryCell);
    PlaceObjects(freePositions);
}

void Card::PlaceObjects(FreeCells& freePositions) {
    GameManager& round = GameManager::Instance();
    // All or nothing: when the requested counts add up to 25 or more, no free daub or object is
    // placed at all. The boxes count here on every card, even though only one card receives them.
    if (round.DefaultLightedNum + round.JigsawNum + round.BoxNum + round.CoinNum >= 25) return;
    const RandTools::Draws draws;

    // The free daub always goes to the centre; index 12 of the layout-ordered list is position
    // 12 on the first pass.
    for (int32_t i = 0; i < round.DefaultLightedNum && freePositions.size() > kCentre; ++i) {
        freePositions.TakeAt(kCentre);
        CellAt(kCentre).Lighten = true;
        ++m_waitFlyCellCount;
        round.SetGotExp(round.GotExp() + 1);
    }
    for (int32_t i = 0; i < round.JigsawNum && !freePositions.empty(); ++i) {
        PlaceOnRandomFreeCell(draws, freePositions, ObjectType::Puzzles);
    }
    // Boxes go to one chosen card. Their progress is counted in the round and not in the card, so
    // a repeated call adds only those still lacking.
    if (_index == round.BoxPreparedCardIndex) {
        while (round.BoxPreparedNum < round.BoxNum && !freePositions.empty()) {
            PlaceOnRandomFreeCell(draws, freePositions, ObjectType::Box);
            ++round.BoxPreparedNum;
        }
    }
    for (int32_t i = 0; i < round.CoinNum && !freePositions.empty(); ++i) {
        PlaceOnRandomFreeCell(draws, freePositions, ObjectType::Coin);
    }
}

void Card::PlaceOnRandomFreeCell(const RandTools::Draws& draws, FreeCells& freePositions,
                                 ObjectType type) {
    // Taking the position out of the free list is what stops a later object from landing on the
    // same cell.
    CellAt(draws.TakeFrom(freePositions)).ObjType = type;
    ++m_waitFlyCellCount;
}

int32_t Card::GetCellNumber(int32_t col, int32_t row) const {
    const Cell* cell = GetCell(col, row);
    // A missing cell reads as 0, so GetCardLineNum yields zeros for a column that does not exist.
    return cell ? cell->CellId : 0;
}

std::array<int32_t, Card::kRows> Card::GetCardLineNum(int32_t col) const {
    std::array<int32_t, kRows> numbers{};
    for (int32_t row = 0; row < kRows; ++row)
        numbers[static_cast<size_t>(row)] = GetCellNumber(col, row);
    return numbers;
}

void Card::Reset() {
    for (auto& column : m_kCellData) {
        for (Cell& cell : column) cell.Reset();
    }
    m_waitFlyCellCount = 0;
    _bingoRecord.clear();
    newBingosFrom_ = 0;
    newBingoCount_ = 0;
    // Has to be cleared together with the record: a bit left over would make CheckNewBingo ignore
    // that line in the next game.
    recordedLines_ = 0;
    _cellNumberList.clear();
}

// ---- Bingo detection ----

void Card::RecordLine(int32_t line) {
    // The text record, the bit and the cell flags are updated together here. The line must be 0 to
    // 12, as the key lookup is not range checked.
    _bingoRecord.emplace_back(BingoLines::kKeys[static_cast<size_t>(line)]);
    recordedLines_ |= 1u << line;
    for (int32_t q : BingoLines::PositionsOf(line)) {
        m_kCellData[static_cast<size_t>(q / 5)][static_cast<size_t>(q % 5)].Bingo = true;
    }
}

uint32_t Card::DaubedMask() const {
    uint32_t daubed = 0;
#pragma GCC unroll 5
    for (uint32_t col = 0; col < kCols; ++col) {
#pragma GCC unroll 5
        for (uint32_t row = 0; row < kRows; ++row) {
            // Bits follow line positions, as BingoLines expects: column 1, row 2 sets bit 7. With
            // layout positions, columns would be taken for rows.
            daubed |= static_cast<uint32_t>(m_kCellData[col][row].Lighten) << (col * 5 + row);
        }
    }
    return daubed;
}

void Card::CheckNewBingo() {
    // Cleared before the early return, so a daub that completes nothing does not leave the
    // previous lines marked as new.
    newBingoCount_ = 0;
    // Most daubs complete nothing: find the new lines with bit tests before touching texts.
    const uint32_t newLines = BingoLines::CompletedLines(DaubedMask()) & ~recordedLines_;
    if (newLines == 0) return;

    // Must be read before any line is recorded, since the double and triple tallies depend on the
    // step from old to new count.
    const int32_t countBefore = GetBingoCount();
    // A card that scores once keeps room for every line it may still complete.
    if (_bingoRecord.capacity() == 0) _bingoRecord.reserve(BingoLines::kCount);
    // The new lines are the tail of the record: with two entries already there and two lines
    // completed at once, the start is 2 and the count is 2.
    newBingosFrom_ = _bingoRecord.size();
    // Rows, then columns, then the diagonals, then the corners.
    constexpr std::array<int32_t, BingoLines::kCount> kCheckOrder = {5, 6, 7, 8,  9,  0, 1,
                                                                     2, 3, 4, 10, 11, 12};
    for (int32_t line : kCheckOrder) {
        if ((newLines & (1u << line)) != 0) RecordLine(line);
    }
    newBingoCount_ = _bingoRecord.size() - newBingosFrom_;
    const auto found = static_cast<int32_t>(newBingoCount_);

    AddAchievementOfBingo(found, countBefore);
    // Called once per check, however many lines were found, so listeners get one message with the
    // new total.
    AddBingo(found);

    if (GetBingoCount() >= GameManager::LimitBingoNum) {
        GameManager& round = GameManager::Instance();
        if (_index >= 0 && _index < GameManager::PlayCardNumMax) {
            // The flag is set before the round checks its limits, so that the check can see this
            // card.
            round.HitBingoLimit[static_cast<size_t>(_index)] = true;
        }
        round.CheckHitBingoLimit();
        SendCheckBingo(SysDefine::MsgInfo_CheckBingo_LockLimit, _index, GetBingoCount());
    }
}

// Singles grow by every new bingo, but doubles and triples are counted once, when the card reaches
// them. Going from 0 to 2 adds a double, and from 2 to 3 a triple; a jump from 1 to 3 adds only
// the triple. A card that already had three adds singles alone.
void Card::AddAchievementOfBingo(int32_t addCount, int32_t countBeforeAdd) {
    CashAsset& wallet = RecordManager::Instance().GetCashAsset();
    wallet.SetToday_GetSingleBingos(wallet.Today_GetSingleBingos() + addCount);
    wallet.SetWeek_GetSingleBingos(wallet.Week_GetSingleBingos() + addCount);
    if (countBeforeAdd > 2) return;
    const int32_t count = GetBingoCount();
    if (count >= 3) {
        wallet.SetToday_GetTripleBingos(wallet.Today_GetTripleBingos() + 1);
        wallet.SetWeek_GetTripleBingos(wallet.Week_GetTripleBingos() + 1);
        return;
    }
    if (countBeforeAdd <= 1 && count == 2) {
        wallet.SetToday_GetDoubleBingos(wallet.Today_GetDoubleBingos() + 1);
        wallet.SetWeek_GetDoubleBingos(wallet.Week_GetDoubleBingos() + 1);
    }
}

void Card::AddBingo(int32_t /*addCount*/) {
    SendCheckBingo(SysDefine::MsgInfo_CheckBingo_New, _index, GetBingoCount());
    // The jackpot message follows the ordinary one and needs a total of exactly 13.
    if (GetBingoCount() == kJackpotBingoCount && IsOnJackpotStage()) {
        SendCheckBingo(SysDefine::MsgInfo_CheckBingo_Jackpot, _index, kJackpotBingoCount);
    }
}

void Card::ForceGiveCellBingo(int32_t col, int32_t row) {
    const int32_t countBefore = GetBingoCount();
    // The entry, such as "cell_2_3", counts as a bingo but belongs to no line. The recorded line
    // bits stay unchanged, so a real line through the cell can still be found later.
    _bingoRecord.push_back("cell_" + std::to_string(col) + "_" + std::to_string(row));
    AddAchievementOfBingo(1, countBefore);
    AddBingo(1);
}

// ---- Rocket ----

LinePositions Card::GetListenCellsOfBingo(const std::string& keyStr) const {
    // An empty result has two meanings: the line is fully daubed, or the key is unknown.
    LinePositions listening;
    for (int32_t q : BingoLines::PositionsOf(BingoLines::IndexOf(keyStr))) {
        if (!m_kCellData[static_cast<size_t>(q / 5)][static_cast<size_t>(q % 5)].Lighten) {
            listening.push_back(q);
        }
    }
    return listening;
}

// Tells whether daubing all of this line would also complete another one, which holds when the
// other line's last one or two open cells lie on it. For "col0" that is so if "row0" lacks only
// its first cell. The case of two cells can arise only when one of the lines is "corner", since
// other pairs share at most one cell. Lines already complete have no open cells and do not count.
bool Card::IsCross(const std::string& willKey) const {
    const LinePositions& cells = BingoLines::PositionsOf(BingoLines::IndexOf(willKey));
    if (cells.empty()) return false;
    for (std::string_view key : BingoLines::kKeys) {
        if (key == willKey) continue;
        const LinePositions listening = GetListenCellsOfBingo(std::string(key));
        if (listening.size() == 1 && cells.Contains(listening[0])) return true;
        if (listening.size() == 2 && cells.Contains(listening[0]) && cells.Contains(listening[1])) {
            return true;
        }
    }
    return false;
}

std::string Card::RandSelectNewBingo() {
    std::vector<std::string> plain;
    std::vector<std::string> crossing;
    auto sort = [&](int32_t first, int32_t end) {
        for (int32_t line = first; line < end; ++line) {
            if (IsRecorded(line)) continue;
            std::string key(BingoLines::kKeys[static_cast<size_t>(line)]);
            (IsCross(key) ? crossing : plain).push_back(std::move(key));
        }
    };
    // Columns first; the other lines only when every open column crosses another line.
    sort(BingoLines::kFirstCol, BingoLines::kFirstRow);
    // Also reached when no column is left open. Crossing columns found earlier stay in their list
    // and compete with the crossing lines added here.
    if (plain.empty()) sort(BingoLines::kFirstRow, BingoLines::kCount);
    const std::vector<std::string>& from = !plain.empty() ? plain : crossing;
    // Every line is recorded already; the caller gets an empty key.
    if (from.empty()) return {};
    return from[static_cast<size_t>(RandTools::Range(0, static_cast<int32_t>(from.size())))];
}

// ---- Powerups ----

bool Card::PutPowerupsToCell(ObjectType type, int32_t& outCol, int32_t& outRow) {
    FixedList<Cell*, 25> free;
    for (auto& column : m_kCellData) {
        for (Cell& cell : column) {
            // Only cells with neither an object nor a daub qualify, so a powerup never replaces an
            // object.
            if (cell.ObjType == ObjectType::None && !cell.Lighten) free.push_back(&cell);
        }
    }
    if (free.empty()) {
        outCol = -1;
        outRow = -1;
        return false;
    }
    // The upper bound passed here is the last index, unlike the Range call in RandSelectNewBingo,
    // which is given the size.
    Cell* cell = free[static_cast<size_t>(
        RandTools::GetSimpleRandomRange(0, static_cast<int32_t>(free.size()) - 1))];
    cell->ObjType = type;
    cell->ObjId = 1;
    EngineLog::Step([&] {
        return "@@@ put powerups to cell:" + std::to_string(cell->Col) + "," +
               std::to_string(cell->Row);
    });
    outCol = cell->Col;
    outRow = cell->Row;
    return true;
}

// ---- Planned lines ----

std::vector<int32_t> Card::NeedNumOf(int32_t line) const {
    std::vector<int32_t> numbers;
    // Gives five numbers, four for the corners, and none for an index of -1, which is how an
    // unknown key comes out of GetBingoNeedNum.
    for (int32_t p : BingoLines::NumberOrderOf(line)) numbers.push_back(CellAt(p).CellId);
    return numbers;
}

std::vector<int32_t> Card::GetBingoNeedNum(const std::string& bingoType) const {
    return NeedNumOf(BingoLines::IndexOf(bingoType));
}

// Chooses random lines to complete and lists their numbers, then lists numbers to hold back so
// that the other lines stay open. The cells must already have their numbers. Asking for more than
// 13 lines chooses all of them, and zero or less chooses none.
void Card::RandMakeBingo(int32_t bingoNum, std::vector<int32_t>& out_useList,
                         std::vector<int32_t>& out_forbiddenList, bool bForce) {
    LineList left;
    for (int32_t line = 0; line < BingoLines::kCount; ++line) left.push_back(line);
    LineList chosen;
    const RandTools::Draws draws;
    for (int32_t i = 0; i < bingoNum && !left.empty(); ++i) {
        chosen.push_back(left.TakeAt(
            static_cast<size_t>(draws.GetRandowInt32WithMax(static_cast<int32_t>(left.size())))));
    }

    out_useList.clear();
    for (int32_t line : chosen) {
        const std::vector<int32_t> numbers = NeedNumOf(line);
        // A number shared by two chosen lines is listed twice: "col0" with "row0" gives ten
        // entries but nine different numbers.
        out_useList.insert(out_useList.end(), numbers.begin(), numbers.end());
    }

    out_forbiddenList.clear();
    // With no line chosen both lists stay empty, unless bForce asks for blocking numbers against
    // all 13 lines.
    if (chosen.empty() && !bForce) return;
    auto isUsed = [&](int32_t number) {
        return std::find(out_useList.begin(), out_useList.end(), number) != out_useList.end();
    };
    for (int32_t line : left) {
        // The centre is daubed from the start and cannot keep a line open.
        FixedList<int32_t, 5> numbers;
        for (int32_t p : BingoLines::NumberOrderOf(line)) {
            if (p != kCentre) numbers.push_back(CellAt(p).CellId);
        }
        for (int32_t attempt = 0; attempt < kLineTries; ++attempt) {
            // Four or five numbers remain after leaving out the centre, so the range is never
            // empty.
            const int32_t number = numbers[static_cast<size_t>(
                draws.GetRandowInt32WithMax(static_cast<int32_t>(numbers.size())))];
            // A number needed by a chosen line cannot be held back. The same one may be drawn
            // again, so after five misses the line is left without a blocking number.
            if (isUsed(number)) continue;
            // Two lines may pick the same blocking number; it is listed once.
            if (std::find(out_forbiddenList.begin(), out_forbiddenList.end(), number) ==
                out_forbiddenList.end()) {
                out_forbiddenList.push_back(number);
            }
            // One unused number is enough to keep the line open, even if another line had already
            // listed it.
            break;
        }
    }
}

}  // namespace bingo
