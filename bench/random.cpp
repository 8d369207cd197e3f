// The engine's random draws: a million GetRandowInt32WithMax calls on the strong stream the
// game uses, and on a seeded stream, per benchmark iteration.
#include <benchmark/benchmark.h>

#include "runtime/core/Registry.h"
#include "tables/RandTools.h"

namespace {

constexpr int kCalls = 1000000;

void DrawMillion(benchmark::State& state) {
    for (auto _ : state) {
        int32_t sum = 0;
        for (int i = 0; i < kCalls; ++i) sum += bingo::RandTools::GetRandowInt32WithMax(75);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}

void BM_StrongStream(benchmark::State& state) {
    rt::Registry::Global().Reset();
    bingo::RandTools::UseRealSources();
    DrawMillion(state);
}

void BM_SeededStream(benchmark::State& state) {
    rt::Registry::Global().Reset();
    bingo::RandTools::UseSeed(1);
    DrawMillion(state);
}

}  // namespace

BENCHMARK(BM_StrongStream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeededStream)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
