// One bingo card of a round: its 5 x 5 cells and layout, and its play state (the lines it has
// completed, the limit and jackpot announcements, powerups placed on it, the rocket's choice).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/BingoLines.h"
#include "engine/Cell.h"
#include "engine/DrawPile.h"
#include "engine/FixedList.h"
#include "engine/PositionMap.h"
#include "tables/RandTools.h"

namespace bingo {

class Card {
  public:
    static constexpr int32_t kCols = 5;
    static constexpr int32_t kRows = 5;

    explicit Card(int32_t index);

    int32_t Index() const { return _index; }

    // ---- Layout ----
    // Random layout, then the free centre and the objects.
    void PrepareCellData();
    // Layout from a map of layout position to number (0 where the map has none), then the
    // free centre and the objects.
    void PrepareCellDataEditorMode(const PositionMap& dict);
    // The cell, or nullptr outside the grid.
    Cell* GetCell(int32_t col, int32_t row) {
        if (col < 0 || col >= kCols || row < 0 || row >= kRows) return nullptr;
        return &m_kCellData[static_cast<size_t>(col)][static_cast<size_t>(row)];
    }
    const Cell* GetCell(int32_t col, int32_t row) const {
        return const_cast<Card*>(this)->GetCell(col, row);
    }
    // The cell's number (0 outside the grid).
    int32_t GetCellNumber(int32_t col, int32_t row) const;
    // The five numbers of the column, rows 0 to 4.
    std::array<int32_t, kRows> GetCardLineNum(int32_t col) const;
    // The card's 25 numbers in layout order (column 0 rows 0 to 4, then column 1, ...).
    const FixedList<int32_t, 25>& CellNumberList() const { return _cellNumberList; }
    // Cells that got a free daub or an object at layout time (the screen flies that many in).
    int32_t WaitFlyCellCount() const { return m_waitFlyCellCount; }
    // Every cell, the counters and the lists back to a new card's.
    void Reset();

    // ---- Play state ----
    // Finds newly completed lines, records them and announces them.
    void CheckNewBingo();
    // Adds the bingos to the goal counters of the day and the week.
    void AddAchievementOfBingo(int32_t addCount, int32_t countBeforeAdd);
    // Announces the card's new bingo count (and the jackpot at exactly 13).
    void AddBingo(int32_t addCount);
    // Scores one bingo for a cell without completing a line.
    void ForceGiveCellBingo(int32_t col, int32_t row);
    int32_t GetBingoCount() const { return static_cast<int32_t>(_bingoRecord.size()); }
    // Every key scored, in the order scored.
    const std::vector<std::string>& BingoRecord() const { return _bingoRecord; }
    // The keys found by the most recent check.
    std::vector<std::string> NewBingoBuff() const {
        const auto from = _bingoRecord.begin() + static_cast<std::ptrdiff_t>(newBingosFrom_);
        return {from, from + static_cast<std::ptrdiff_t>(newBingoCount_)};
    }
    // The line the rocket should complete, or "" when every line is done.
    std::string RandSelectNewBingo();
    // Completing willKey would also fill a cell that an almost complete line waits for.
    bool IsCross(const std::string& willKey) const;
    // The undaubed cells of the line as line positions, in line order.
    LinePositions GetListenCellsOfBingo(const std::string& keyStr) const;
    // Puts a powerup on a random free, undaubed cell; false with (-1, -1) when none is left.
    bool PutPowerupsToCell(ObjectType type, int32_t& outCol, int32_t& outRow);
    // The numbers on the line's cells (empty for an unknown key).
    std::vector<int32_t> GetBingoNeedNum(const std::string& bingoType) const;
    // Picks bingoNum lines for a planned draw: their numbers, and one number per other line
    // that keeps it open.
    void RandMakeBingo(int32_t bingoNum, std::vector<int32_t>& out_useList,
                       std::vector<int32_t>& out_forbiddenList, bool bForce);

  private:
    // The cells still free for objects, as layout positions.
    using FreeCells = DrawPile<int32_t>;

    Cell& CellAt(int32_t position) { return m_kCellData[position % 5][position / 5]; }
    const Cell& CellAt(int32_t position) const { return m_kCellData[position % 5][position / 5]; }
    // The daubed cells as a bit set over line positions (col x 5 + row).
    uint32_t DaubedMask() const;
    bool IsRecorded(int32_t line) const { return (recordedLines_ & (1u << line)) != 0; }
    void RecordLine(int32_t line);
    void PlaceObjects(FreeCells& freePositions);
    void PlaceOnRandomFreeCell(const RandTools::Draws& draws, FreeCells& freePositions,
                               ObjectType type);
    std::vector<int32_t> NeedNumOf(int32_t line) const;

    int32_t _index = 0;
    // [col][row]
    std::array<std::array<Cell, kRows>, kCols> m_kCellData{};
    FixedList<int32_t, 25> _cellNumberList;
    int32_t m_waitFlyCellCount = 0;
    std::vector<std::string> _bingoRecord;
    // Where in _bingoRecord the most recent check's keys start, and how many it found.
    size_t newBingosFrom_ = 0;
    size_t newBingoCount_ = 0;
    // Which of the 13 lines are in _bingoRecord, so a check does not search the texts.
    uint32_t recordedLines_ = 0;
};

}  // namespace bingo
