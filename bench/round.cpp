// A whole simulated round as bingo-sim plays it: stake, preparation and plan, 29 balls daubed
// on every card, bingo payout and the compensation pool; beside it the plain deal of the same
// cards and 29 balls (as in bench_planner), so that the two are compared in one run.
#include <benchmark/benchmark.h>

#include "sim/RoundSimulator.h"

#include "FreshPlayer.h"
#include "PlainDeal.h"

namespace {

void BM_SimulatedRound(benchmark::State& state) {
    benchsupport::FreshPlayer(11);
    bingo::RoundSimulator::Choice choice{1, 0, static_cast<int32_t>(state.range(0))};
    bingo::RoundSimulator::Validate(choice);
    const bingo::RoundSimulator simulator(choice);
    bingo::RoundSimulator::Result result;
    for (auto _ : state) {
        simulator.PlayRound(false, result);
        benchmark::DoNotOptimize(result.chipsPaid);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PlainDeal(benchmark::State& state) {
    benchsupport::FreshPlayer(11);
    bingo::GameManager& round = bingo::GameManager::Instance();
    round.Init();
    round.PushData_SelectStage(1);
    for (auto _ : state) benchsupport::DealPlainRound(round, static_cast<int32_t>(state.range(0)));
}

}  // namespace

BENCHMARK(BM_SimulatedRound)->Arg(1)->Arg(4)->Arg(6);
BENCHMARK(BM_PlainDeal)->Arg(1)->Arg(4)->Arg(6);
BENCHMARK_MAIN();
