// The simplest possible round, the yardstick of the planner and of a simulated round: the
// round object reset, random cards laid out with their objects, and 29 distinct random balls.
#pragma once

#include <benchmark/benchmark.h>

#include "engine/FixedList.h"
#include "engine/GameManager.h"
#include "tables/RandTools.h"

namespace benchsupport {

inline void DealPlainRound(bingo::GameManager& round, int32_t cards) {
    round.Reset();
    round.PlayCardNum = cards;
    round.ComputeDataCtrlProp();
    for (int32_t index = 0; index < round.PlayCardNum; ++index) {
        round.m_cardList.emplace_back(index).PrepareCellData();
    }
    bingo::FixedList<int32_t, 75> depot;
    for (int32_t ball = 1; ball <= 75; ++ball) depot.push_back(ball);
    round._planDepotList.clear();
    for (int32_t i = 0; i < bingo::GameManager::HatchBallDefaultNum; ++i) {
        round._planDepotList.push_back(depot.TakeAt(static_cast<size_t>(
            bingo::RandTools::GetRandowInt32WithMax(static_cast<int32_t>(depot.size())))));
    }
    benchmark::DoNotOptimize(round._planDepotList.data());
}

}  // namespace benchsupport
