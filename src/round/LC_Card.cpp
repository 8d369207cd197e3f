/*
 * Passes the card's operations on to its cell views and paces the daubs that complete a line. The
 * views are collected from the board template on first use, so the public calls that need them
 * work even before Awake. Each view decides from its own record whether an operation concerns it;
 * the card mostly just loops and skips empty references. Line daubs run as one routine per cell,
 * and a shared counter tells when the last has finished.
 */
#include "round/LC_Card.h"

#include <vector>

#include "common/Debuger.h"
#include "engine/Cell.h"
#include "engine/GameManager.h"
#include "round/LC_Cell.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Routine.h"
#include "shell/ObjectPool.h"
#include "shell/ResourcesManager.h"
#include "tables/RandTools.h"
#include "tables/SysDefine.h"

namespace bingo {

void LC_Card::Awake() {
    CollectCells();
}

void LC_Card::OnDisable() {
    // Routines stopped while waiting never reach their own decrement, so without this reset
    // IsDaubingLine would stay true.
    lineCellsToDaub_ = 0;
}

void LC_Card::CollectCells() {
    if (collected_) return;
    // Set before the load, so a failed load is not tried again: the references stay empty and the
    // loops over them do nothing.
    collected_ = true;
    rt::GameObject* parent = uiAddCellBoardTo.Get();
    ResourcesManager* resources = ResourcesManager::GetInstance();
    rt::GameObject* board =
        parent && resources ? resources->LoadAsset(SysDefine::PrefabPath_CellBoard, true) : nullptr;
    if (!board) return;
    board->SetParent(parent);
    board->Transform().SetLocalPosition({0, 0, 0});
    board->Transform().SetLocalScale({1, 1, 1});
    // The order of this list becomes the line position that CellAt looks up, so the template must
    // list its cells column by column: column 2, row 3 is entry 13.
    const std::vector<LC_Cell*> cells = board->GetComponentsInChildren<LC_Cell>(true);
    for (size_t i = 0; i < cells.size() && i < m_kBoardCellList.size(); ++i) {
        m_kBoardCellList[i] = rt::Ref<LC_Cell>(cells[i]);
    }
}

LC_Cell* LC_Card::CellAt(int32_t linePosition) {
    CollectCells();
    if (linePosition < 0 || linePosition >= kCellCount) return nullptr;
    return m_kBoardCellList[static_cast<size_t>(linePosition)].Get();
}

bool LC_Card::LockShown() const {
    const rt::GameObject* lock = uiGmObjLock.Get();
    return lock && lock->ActiveSelf();
}

void LC_Card::FreshWithData() {
    CollectCells();
    for (const auto& ref : m_kBoardCellList) {
        if (LC_Cell* cell = ref.Get()) cell->FillWithData(Index);
    }
    SetLockBingoLimit(false);
}

void LC_Card::SetLockBingoLimit(bool bLock) {
    if (rt::GameObject* lock = uiGmObjLock.Get()) lock->SetActive(bLock);
}

void LC_Card::FreshBingoStatus() {
    CollectCells();
    for (const auto& ref : m_kBoardCellList) {
        if (LC_Cell* cell = ref.Get()) cell->FreshBingoStatus();
    }
}

void LC_Card::FreshObjectStatus(int32_t /*col*/, int32_t /*row*/) {
    CollectCells();
    for (const auto& ref : m_kBoardCellList) {
        if (LC_Cell* cell = ref.Get()) cell->FreshObjectStatus();
    }
}

void LC_Card::StartFly(rt::Vec3 startPos, const std::function<void()>& cb) {
    CollectCells();
    for (const auto& ref : m_kBoardCellList) {
        if (LC_Cell* cell = ref.Get()) cell->StartFly(startPos, cb);
    }
}

void LC_Card::StartFlyPowerups(rt::Vec3 startPos, const std::function<void()>& /*cb*/) {
    CollectCells();
    for (const auto& ref : m_kBoardCellList) {
        if (LC_Cell* cell = ref.Get()) cell->StartFlyPowerups(startPos);
    }
}

// The cells go in line-position order, and each checks the card's limit again, so a lock that sets
// in partway stops the remaining daubs.
void LC_Card::AutoClickCell() {
    CollectCells();
    for (const auto& ref : m_kBoardCellList) {
        if (LC_Cell* cell = ref.Get()) cell->OnAutoClick();
    }
}

void LC_Card::ForceClickCell(int32_t num) {
    CollectCells();
    std::vector<LC_Cell*> undaubed;
    for (const auto& ref : m_kBoardCellList) {
        LC_Cell* cell = ref.Get();
        const Cell* record = cell ? cell->Record() : nullptr;
        if (record && !record->Lighten) undaubed.push_back(cell);
    }
    // Stops early when the cells run out: a num of 5 with 3 undaubed cells gives 3 daubs, and a
    // num of 0 or less gives none.
    for (int32_t i = 0; i < num && !undaubed.empty(); ++i) {
        const auto pick =
            static_cast<size_t>(RandTools::Range(0, static_cast<int32_t>(undaubed.size())));
        LC_Cell* cell = undaubed[pick];
        // Taken out of the list so that a later draw cannot spend a daub on the same cell.
        undaubed.erase(undaubed.begin() + static_cast<std::ptrdiff_t>(pick));
        cell->OnForceClick();
    }
}

void LC_Card::ForceClickCellToRandBingo(const std::string& keyStr) {
    const std::vector<int32_t> positions = GameManager::GetCellsOfBingo(keyStr);
    // The whole line is counted before any routine starts, because the first one has no delay to
    // wait for. Adding rather than assigning keeps the count right when a second line begins
    // during the first. Five cells get delays of 0, 0.3, 0.6, 0.9 and 1.2 s.
    lineCellsToDaub_ += static_cast<int32_t>(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        StartRoutine(DaubLineCell(positions[i], kLineDaubSeconds * static_cast<double>(i)));
    }
}

rt::Routine LC_Card::DaubLineCell(int32_t position, double delay) {
    // The first cell is daubed at once, not on the next frame.
    if (delay > 0) co_await rt::WaitSeconds(delay);
    if (LC_Cell* cell = CellAt(position)) {
        Debuger::Log("ForceClickCellToRandBingo " + std::to_string(cell->m_col) + "," +
                     std::to_string(cell->m_row));
        cell->OnForceClick();
    }
    // Counts down even if the cell is missing or already daubed, or the line would never end. The
    // test keeps the count from going below 0 should OnDisable have reset it during the daub.
    if (lineCellsToDaub_ > 0) --lineCellsToDaub_;
}

void LC_Card::PlayBingoAnim(int32_t bingoType, BingoAnimPlayMode playMode) {
    ObjectPool* pool = ObjectPool::Instance();
    rt::GameObject* parent = uiAddBingoAnimTo.Get();
    // The parent is tested first, so no banner is taken from the pool without a place to put it.
    rt::GameObject* banner =
        pool && parent ? pool->Spawn(SysDefine::PrefabName_BingoAnim) : nullptr;
    if (!banner) return;
    banner->SetParent(parent);
    banner->Transform().SetLocalPosition({0, 0, 0});
    banner->Transform().SetLocalScale({1, 1, 1});
    if (BingoAnim* anim = banner->GetComponent<BingoAnim>()) anim->PlayAnim(bingoType, playMode);
}

}  // namespace bingo
