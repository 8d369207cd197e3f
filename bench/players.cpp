// Many simulated players on several threads, as bingo-sim --players --jobs plays them: the
// same 120 new players (250 rounds of four cards each) on 1 to 15 threads. Rounds per second
// should grow with the threads up to the machine's cores, as no player shares anything with
// another. "cpuPerRound" is the processor time of all threads per round: when it stays flat as
// the threads grow, the players do not slow each other down, and what is missing from a
// linear speed-up is cores taken by other programs.
#include <ctime>
#include <sstream>

#include <benchmark/benchmark.h>

#include "bingo-sim/PlayerPool.h"
#include "bingo-sim/SimOptions.h"

namespace {

void BM_Players(benchmark::State& state) {
    bingo::sim::SimOptions options;
    options.players = 120;
    options.rounds = 250;
    options.seed = 11;
    options.jobs = static_cast<int32_t>(state.range(0));
    const bingo::RoundSimulator::Choice choice{1, 2, 4};
    std::ostringstream err;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        bingo::sim::PlayerPool pool(options, choice, err);
        benchmark::DoNotOptimize(pool.Play(nullptr));
    }
    const double rounds =
        static_cast<double>(state.iterations() * options.players * options.rounds);
    state.SetItemsProcessed(state.iterations() * options.players * options.rounds);
    state.counters["cpuPerRound"] = benchmark::Counter(static_cast<double>(std::clock() - start) /
                                                       CLOCKS_PER_SEC / rounds * 1e9);
}

}  // namespace

BENCHMARK(BM_Players)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(12)
    ->Arg(15)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
