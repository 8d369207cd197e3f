// The round's balls: the depot of undrawn balls, the draw, and the preparation of the planned
// sequence (the special first and second rounds here, the ordinary plan in the planner).
#include <algorithm>
#include <bitset>

#include "common/EngineLog.h"
#include "engine/ColumnNumbers.h"
#include "engine/GameManager.h"
#include "record/RecordManager.h"
#include "record/UT_HelperRules.h"
#include "runtime/core/Log.h"
#include "tables/RandTools.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

// Balls leave a round in two ways: from the front of the plan, and, once that is used up, by a
// random draw that favours numbers still open on the cards. InitPlanBallData must run before the
// first HatchBallData of a round, since it clears the plan and allBall and then fills the plan
// anew. The column lists, allBall and the plan are shared state: a ball planned for the special
// rounds leaves its column list, and allBall keeps drawn balls from coming out of the depot again.
// Throughout, 0 stands for "no ball".
constexpr int32_t kFirstRoundOnCardPercent = 5;
constexpr int32_t kSecondRoundOnCardPercent = 70;
constexpr int32_t kExtraBallOnCardPercent = 60;
constexpr int32_t kExtraBallOnCardPercentPerCard = 5;
constexpr int32_t kDepotRefillAtOrBelow = 4;
constexpr int32_t kLatestBallCount = SysDefine::DepotLatestBallNum;

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The ball numbers of the list as a set.
std::bitset<128> AsSet(const std::vector<int32_t>& list) {
    std::bitset<128> set;
    for (int32_t value : list) {
        // Values outside 0..127 are left out of the set, so callers that may meet such a value
        // search the list itself instead.
        if (value >= 0 && value < 128) set.set(static_cast<size_t>(value));
    }
    return set;
}

// The list must not be empty. The random bound is exclusive, so the result is a valid index.
template <class List>
int32_t PickUniform(const List& list) {
    return list[static_cast<size_t>(
        RandTools::GetRandowInt32WithMax(static_cast<int32_t>(list.size())))];
}

}  // namespace

// ---- Depot ----

std::vector<int32_t>& GameManager::DepotList(int32_t column) {
    switch (column) {
        case 0:
            return _buffList_B;
        case 1:
            return _buffList_I;
        case 2:
            return _buffList_N;
        case 3:
            return _buffList_G;
        // Any column other than 0 to 3 ends up here, so callers have to pass a valid zero-based
        // index.
        default:
            return _buffList_O;
    }
}

int32_t GameManager::DepotTotalCount() const {
    return static_cast<int32_t>(_buffList_B.size() + _buffList_I.size() + _buffList_N.size() +
                                _buffList_G.size() + _buffList_O.size());
}

void GameManager::ResetDepotBall() {
    for (int32_t column = 0; column < DepotColNum; ++column) {
        const auto& numbers = kColumnNumbers[static_cast<size_t>(column)];
        DepotList(column).assign(numbers.begin(), numbers.end());
    }
}

void GameManager::RemoveDepotBallFromBuff(int32_t number) {
    if (number < 1 || number > DepotColNum * DepotRowNum) return;
    // GetColorByNum counts columns from 1, while DepotList counts from 0.
    auto& list = DepotList(GetColorByNum(number) - 1);
    auto it = std::find(list.begin(), list.end(), number);
    if (it != list.end()) list.erase(it);
}

void GameManager::AddPlanBallData(int32_t number) {
    if (number <= 0) return;
    // A number already planned is not added twice, so the plan can grow by less than the number of
    // calls.
    if (!Contains(_planDepotList, number)) _planDepotList.push_back(number);
    RemoveDepotBallFromBuff(number);
}

// ---- Draw ----

int32_t GameManager::GetPlanBallData() {
    if (_planDepotList.empty()) return 0;
    const int32_t ball = _planDepotList.front();
    _planDepotList.erase(_planDepotList.begin());
    return ball;
}

int32_t GameManager::HatchBallData() {
    int32_t ball = GetPlanBallData();
    if (ball <= 0) ball = GetRandBallData();
    // A failed draw is noted in allBall only; the drawn balls, the latest balls and the remaining
    // count stay as they were.
    if (ball <= 0) {
        allBall.push_back(ball);
        return ball;
    }
    m_outBall.push_back(ball);
    --HatchBallLeftNum;
    while (_latestBall.size() > kLatestBallCount - 1) _latestBall.erase(_latestBall.begin());
    // The trimming above leaves room for this ball, so the list stays within its limit. Its last
    // entry decides which column the next random draw skips.
    _latestBall.push_back(ball);
    allBall.push_back(ball);
    return ball;
}

bool GameManager::IsExistBall(int32_t keyNum) const {
    return Contains(m_outBall, keyNum);
}

int32_t GameManager::GetRandBallData() {
    // The chance of an on-card ball grows with the number of cards: two cards give 2 * 5 + 60 = 70
    // percent, and from eight cards on this branch is always tried.
    if (RandTools::GetRandowInt32WithMax(100) <
        PlayCardNum * kExtraBallOnCardPercentPerCard + kExtraBallOnCardPercent) {
        // The buffer is a member reused between draws, also by GetRandBallExceptSome, so it has to
        // be cleared before gathering.
        std::vector<int32_t>& onCards = onCardBalls_;
        onCards.clear();
        const std::bitset<128> drawn = AsSet(m_outBall) | AsSet(_latestBall) | AsSet(allBall);
        auto isDrawn = [&](int32_t number) {
            if (number >= 0 && number < 128) return drawn.test(static_cast<size_t>(number));
            return Contains(m_outBall, number) || Contains(_latestBall, number) ||
                   Contains(allBall, number);
        };
        for (const Card& card : m_cardList) {
            for (int32_t col = 0; col < BoardColNum; ++col) {
                for (int32_t row = 0; row < BoardRowNum; ++row) {
                    const Cell* cell = card.GetCell(col, row);
                    if (cell == nullptr || cell->Lighten || isDrawn(cell->CellId)) continue;
                    // Every number gathered here leaves the depot, not only the one returned.
                    RemoveDepotBallFromBuff(cell->CellId);
                    // A number open on two cards is gathered twice and so has twice the chance of
                    // being picked.
                    onCards.push_back(cell->CellId);
                }
            }
        }
        if (!onCards.empty()) return PickUniform(onCards);
    }
    // The refill puts back every number, drawn ones included; the draws below still keep those out
    // because they exclude allBall.
    if (DepotTotalCount() <= kDepotRefillAtOrBelow) {
        EngineLog::Step([] { return std::string("<color=red>@@@ totalCount hit minNum</color>"); });
        ResetDepotBall();
    }
    // After a first ball the column of the latest one is skipped, so a ball from this path never
    // shares its column with the ball before it.
    if (_latestBall.empty()) return GetRandBall();
    return GetRandBallWithColorParam(_latestBall.back());
}

// Gathers every allowed ball before picking, so each has the same chance whatever the size of its
// column. The depot may only hold numbers below 128, the size of the excluded set.
int32_t GameManager::TakeDepotBallOutside(const std::bitset<128>& excluded, int32_t skippedColumn) {
    FixedList<int32_t, 75> candidates;
    for (int32_t column = 0; column < DepotColNum; ++column) {
        if (column == skippedColumn) continue;
        for (int32_t ball : DepotList(column)) {
            if (!excluded.test(static_cast<size_t>(ball))) candidates.push_back(ball);
        }
    }
    if (candidates.empty()) return 0;
    const int32_t ball = PickUniform(candidates);
    RemoveDepotBallFromBuff(ball);
    return ball;
}

int32_t GameManager::GetRandBall() {
    // Only balls not drawn yet can come out; with none left the draw yields no ball.
    return TakeDepotBallOutside(AsSet(allBall));
}

int32_t GameManager::GetRandBallWithColorParam(int32_t latestNumber) {
    return TakeDepotBallOutside(AsSet(allBall), GetColorByNum(latestNumber) - 1);
}

// An on-card pick is neither taken out of the depot nor compared with the plan; AddPlanBallData
// does both for the callers. The depot path removes its ball itself.
int32_t GameManager::GetRandBallExceptSome(const std::vector<int32_t>& forbiddenList,
                                           int32_t specialPercent) {
    const std::bitset<128> forbidden = AsSet(forbiddenList);
    if (RandTools::GetRandowInt32WithMax(100) < specialPercent) {
        auto isForbidden = [&](int32_t number) {
            return number >= 0 && number < 128 ? forbidden.test(static_cast<size_t>(number))
                                               : Contains(forbiddenList, number);
        };
        std::vector<int32_t>& onCards = onCardBalls_;
        onCards.clear();
        for (const Card& card : m_cardList) {
            for (int32_t col = 0; col < BoardColNum; ++col) {
                for (int32_t row = 0; row < BoardRowNum; ++row) {
                    const Cell* cell = card.GetCell(col, row);
                    if (cell != nullptr && !cell->Lighten && !isForbidden(cell->CellId)) {
                        onCards.push_back(cell->CellId);
                    }
                }
            }
        }
        if (!onCards.empty()) return PickUniform(onCards);
    }
    return TakeDepotBallOutside(forbidden);
}

// ---- Preparing the round ----

void GameManager::RandPushCellData() {
    _cellNumberList.clear();
    m_cardList.clear();
    for (int32_t index = 0; index < PlayCardNum; ++index) {
        Card& card = m_cardList.emplace_back(index);
        card.PrepareCellData();
        _cellNumberList.insert(_cellNumberList.end(), card.CellNumberList().begin(),
                               card.CellNumberList().end());
    }
}

void GameManager::PlanFirstRound() {
    RandPushCellData();
    std::vector<int32_t> use;
    std::vector<int32_t> forbidden;
    // Only the first card is given a line. Its numbers enter the plan before the fillers, and its
    // forbidden numbers are kept out of the fillers.
    m_cardList[0].RandMakeBingo(1, use, forbidden, false);
    for (int32_t number : use) AddPlanBallData(number);
    // The count is fixed before the loop, so a filler that repeats a planned number uses up its
    // turn. With a plan shorter than HatchBallDefaultNum, HatchBallData goes over to random draws
    // sooner.
    const auto fill = HatchBallDefaultNum - static_cast<int32_t>(_planDepotList.size());
    for (int32_t i = 0; i < fill; ++i) {
        AddPlanBallData(GetRandBallExceptSome(forbidden, kFirstRoundOnCardPercent));
    }
    planBingoNums_.assign(static_cast<size_t>(PlayCardNum), 0);
    planBingoNums_[0] = 1;
}

void GameManager::PlanSecondRound() {
    RandPushCellData();
    const int32_t split = RandTools::GetSimpleRandomRange(0, 1);
    // The two cards share three lines: a split of 0 gives 1 and 2, a split of 1 gives 2 and 1.
    const int32_t linesOfCard0 = split < 1 ? 1 : 2;
    const int32_t linesOfCard1 = split < 1 ? 2 : 1;
    std::vector<int32_t> use0;
    std::vector<int32_t> forbidden0;
    std::vector<int32_t> use1;
    std::vector<int32_t> forbidden1;
    m_cardList[0].RandMakeBingo(linesOfCard0, use0, forbidden0, false);
    m_cardList[1].RandMakeBingo(linesOfCard1, use1, forbidden1, false);
    for (int32_t number : use0) AddPlanBallData(number);
    for (int32_t number : use1) AddPlanBallData(number);
    // The lists are joined so that a filler respects the forbidden numbers of both cards.
    std::vector<int32_t> forbidden = forbidden0;
    forbidden.insert(forbidden.end(), forbidden1.begin(), forbidden1.end());
    const auto fill = HatchBallDefaultNum - static_cast<int32_t>(_planDepotList.size());
    for (int32_t i = 0; i < fill; ++i) {
        AddPlanBallData(GetRandBallExceptSome(forbidden, kSecondRoundOnCardPercent));
    }
    planBingoNums_.assign(static_cast<size_t>(PlayCardNum), 0);
    planBingoNums_[0] = linesOfCard0;
    planBingoNums_[1] = linesOfCard1;
}

void GameManager::InitPlanBallData() {
    // The count is raised first because the ordinary plan's schedules read it.
    SetplayGameTimes(playGameTimes() + 1);
    _planDepotList.clear();
    allBall.clear();
    hasPlanSelection_ = false;
    planBingoNums_.clear();

    const int32_t roundsStarted = RecordManager::Instance().PlayStageNumYet();
    // The card checks protect the fixed indices 0 and 1 used by the special plans; a second round
    // with a single card gets the ordinary plan.
    if (roundsStarted == 1 && PlayCardNum >= 1) {
        PlanFirstRound();
    } else if (roundsStarted == 2 && PlayCardNum >= 2) {
        PlanSecondRound();
    } else {
        PlanOrdinaryRound(PlayCardNum, _planDepotList);
    }

    // The special plans put the winning numbers first, so without the shuffle they would be drawn
    // first. Breaking the runs has to follow, as it works on the final order.
    UT_HelperRules::ShuffleList(_planDepotList);
    EngineLog::Step([&] { return "Back Length: " + std::to_string(_planDepotList.size()); });
    BreakColourRuns(_planDepotList);
    EngineLog::Step([&] { return "Back Length: " + std::to_string(_planDepotList.size()); });
}

void GameManager::BreakColourRuns(std::vector<int32_t>& plan) {
    // A fourth and every further ball of one column in a row is swapped to a random place;
    // the run counter is not reset by a swap.
    int32_t run = 0;
    // Columns count from 1, so 0 matches none and the first ball starts a run.
    int32_t previous = 0;
    const auto length = static_cast<int32_t>(plan.size());
    const RandTools::Draws draws;
    for (int32_t i = 0; i < length; ++i) {
        const int32_t colour = GetColorByNum(plan[static_cast<size_t>(i)]);
        if (colour == previous) {
            ++run;
            // The counter is 0 at the first ball of a run, so it reaches 3 at the fourth: columns
            // 2, 2, 2, 2 give 0, 1, 2, 3.
            if (run > 2) {
                // The bound is exclusive, so the last place is never the target: in a plan of 29
                // balls j lies in 0..27.
                const int32_t j = draws.GetRandowInt32WithMax(length - 1);
                if (j != i) std::swap(plan[static_cast<size_t>(i)], plan[static_cast<size_t>(j)]);
            }
        } else {
            run = 0;
        }
        // This keeps the column read before the swap, so the next ball is compared with the ball
        // that was moved away, not with its replacement.
        previous = colour;
    }
}

}  // namespace bingo
