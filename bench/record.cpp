// The save file's speed: writing and reading a full wallet, with the disk sync a real save
// makes and without it (the cost of the encoding and the file calls alone).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "record/RecordManager.h"
#include "runtime/core/AtomicFile.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Registry.h"

namespace {

// A fresh record in a temporary data folder with every member of the wallet filled.
class FullRecord {
  public:
    explicit FullRecord(bool syncToDisk) {
        rt::Registry::Global().Reset();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bingo-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        rt::Data().path = folder_;
        rt::Log::SetSink([](rt::LogLevel, std::string_view) {});
        rt::AtomicFile::Instance().SetSyncToDisk(syncToDisk);
        auto& record = bingo::RecordManager::Instance();
        record.Init();
        record.ReadRecord();
        bingo::CashAsset& wallet = record.GetCashAsset();
        for (size_t i = 0; i < wallet.PuzzleCardData.size(); ++i) {
            wallet.PuzzleCardData[i] = "64,63,62,61,60,59,58,57,56,55,54,53,52,51,50,49,48,47";
            wallet.PuzzleCardAwardYet[i] = true;
            wallet.jackpotCurrentAward[i] = 15000 + i;
            wallet.jackpotCountDownCounter[i] = 720;
        }
        wallet.SetCoin(123456789);
        wallet.SetChips(987654);
        wallet.SetKeys(321);
        if (!record.WriteRecord()) std::abort();
    }
    ~FullRecord() {
        rt::Registry::Global().Reset();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

  private:
    std::filesystem::path folder_;
};

void WriteRecord(benchmark::State& state) {
    FullRecord record(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(bingo::RecordManager::Instance().WriteRecord());
}
BENCHMARK(WriteRecord)->ArgName("sync")->Arg(0)->Arg(1);

void ReadRecord(benchmark::State& state) {
    FullRecord record(state.range(0) != 0);
    for (auto _ : state) bingo::RecordManager::Instance().ReadRecord();
}
BENCHMARK(ReadRecord)->ArgName("sync")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
