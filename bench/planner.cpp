// Planning a round (InitPlanBallData) beside a plain random deal of the same cards and 29
// balls, so the planner's cost can be read against the simplest possible round.
#include <benchmark/benchmark.h>

#include "engine/GameManager.h"
#include "record/RecordManager.h"

#include "FreshPlayer.h"
#include "PlainDeal.h"

namespace {

// A round object with the stage table and a new player's record, nothing on disk.
bingo::GameManager& FreshRound(int32_t cards) {
    benchsupport::FreshPlayer(7);
    bingo::GameManager& round = bingo::GameManager::Instance();
    round.Init();
    round.PushData_SelectStage(1);
    round.PlayCardNum = cards;
    // Past the special first and second rounds.
    bingo::RecordManager::Instance().SetPlayStageNumYet(10);
    return round;
}

void BM_PlanRound(benchmark::State& state) {
    bingo::GameManager& round = FreshRound(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        round.Reset();
        round.PlayCardNum = static_cast<int32_t>(state.range(0));
        round.ComputeDataCtrlProp();
        round.InitPlanBallData();
        benchmark::DoNotOptimize(round._planDepotList.data());
    }
}

void BM_PlainDeal(benchmark::State& state) {
    bingo::GameManager& round = FreshRound(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) benchsupport::DealPlainRound(round, static_cast<int32_t>(state.range(0)));
}

}  // namespace

BENCHMARK(BM_PlanRound)->Arg(1)->Arg(2)->Arg(4)->Arg(6);
BENCHMARK(BM_PlainDeal)->Arg(1)->Arg(2)->Arg(4)->Arg(6);
BENCHMARK_MAIN();
