// One card slot of the round screen: the card's frame, its 25 cell views (from the template
// "Prefabs/CellBoard", in line-position order: view q is column q div 5, row q mod 5), the lock
// overlay of a card at its bingo limit and the place its bingo banners appear.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "round/BingoAnim.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Math.h"
#include "runtime/core/Routine.h"

namespace bingo {

class LC_Cell;

class LC_Card : public rt::Behaviour {
  public:
    static constexpr int32_t kCellCount = 25;
    static constexpr float kLineDaubSeconds = 0.3f;

    // Every cell shows its record of card Index; the lock overlay is hidden.
    void FreshWithData();
    // Shows or hides the lock overlay.
    void SetLockBingoLimit(bool bLock);
    // Every cell shows its bingo mark when it belongs to a completed line.
    void FreshBingoStatus();
    // Every cell shows the object a powerup put on it (whatever the arguments).
    void FreshObjectStatus(int32_t col, int32_t row);
    // The opening flights from startPos (world); each finished one calls cb.
    void StartFly(rt::Vec3 startPos, const std::function<void()>& cb);
    // Flies in the powerups just placed on the card; cb is not used.
    void StartFlyPowerups(rt::Vec3 startPos, const std::function<void()>& cb);
    // Daubs every called number of the card (not on a card at its limit).
    void AutoClickCell();
    // Free daubs of up to num random undaubed cells.
    void ForceClickCell(int32_t num);
    // Completes the named line: its cells are daubed 0.3 s apart, the first at once.
    void ForceClickCellToRandBingo(const std::string& keyStr);
    // Whether a line being completed still has cells to daub.
    bool IsDaubingLine() const { return lineCellsToDaub_ > 0; }
    // A banner from the pool for the card's bingo count.
    void PlayBingoAnim(int32_t bingoType, BingoAnimPlayMode playMode);

    // The cell view at a line position (col x 5 + row), or nullptr.
    LC_Cell* CellAt(int32_t linePosition);
    // Whether the lock overlay is showing.
    bool LockShown() const;

    int32_t Index = 0;
    rt::ObjectHandle uiBg;
    rt::ObjectHandle uiAddCellBoardTo;
    rt::ObjectHandle uiAddBingoAnimTo;
    rt::ObjectHandle uiGmObjLock;

  protected:
    void Awake() override;
    // The line daubs end with the card's routines.
    void OnDisable() override;

  private:
    // Loads the cell board once and lists its cell views.
    void CollectCells();
    rt::Routine DaubLineCell(int32_t position, double delay);

    std::array<rt::Ref<LC_Cell>, kCellCount> m_kBoardCellList;
    bool collected_ = false;
    int32_t lineCellsToDaub_ = 0;
};

}  // namespace bingo
