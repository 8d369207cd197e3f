// A whole simulated round as bingo-sim plays it: stake, preparation and plan, 29 balls daubed
// on every card, bingo payout and the compensation pool.
#include <benchmark/benchmark.h>

#include "common/EngineLog.h"
#include "record/RecordManager.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Registry.h"
#include "sim/RoundSimulator.h"
#include "tables/CSVManager.h"
#include "tables/RandTools.h"

namespace {

void BM_SimulatedRound(benchmark::State& state) {
    rt::Registry::Global().Reset();
    // The preference store holds its saves, as the simulator's does.
    rt::Prefs().HoldSaves(true);
    rt::Log::SetSink([](rt::LogLevel, std::string_view) {});
    bingo::EngineLog::SetStepLinesEnabled(false);
    bingo::RandTools::UseSeed(11);
    bingo::CSVManager::Instance().Init();
    bingo::RecordManager::Instance().Init();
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

}  // namespace

BENCHMARK(BM_SimulatedRound)->Arg(1)->Arg(4)->Arg(6);
BENCHMARK_MAIN();
