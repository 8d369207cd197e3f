// The game's resident memory in the lobby, in a six-card round and on the round's summary,
// played headless as a returning player would: the figure behind the window's memory goal,
// kept in view. The headless game draws with SDL's software renderer, as the window does on a
// virtual display, with the same pictures; the window adds its display libraries and its own
// frame buffers (some 15 to 20 MB more). Run it alone (--benchmark_filter=RoundMemory):
// resident memory is the whole process's.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "BuildSettings.h"
#include "lobby/GameBoot.h"
#include "platform/sandbox/SandboxAdConsentFile.h"
#include "record/RecordManager.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Registry.h"
#include "runtime/headless/HeadlessRunner.h"
#include "shell/guide/GuideManager.h"

namespace {

constexpr int kCardPlusTaps = 4;  // from the two cards the bet screen opens with to six

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// A player who accepted the terms, finished the tutorial, answered the sandbox ad network's
// consent form and calls the balls at the fastest speed, in a data folder of its own.
std::filesystem::path ReturningPlayer() {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("bingo-round-memory-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    rt::Data().path = folder;
    rt::Prefs().Open(folder / "Preferences.json");
    rt::Prefs().SetInt("isAcceptPrivateKey", 1);
    rt::Prefs().SetString(bingo::GuideManager::kProgressKey, "GuideStep2,0,True");
    rt::Prefs().SetFloat("Option_HatchIntervalTime", 1.0f);
    bingo::SandboxAdConsentFile::Save(true);
    return folder;
}

bool Tap(rt::HeadlessRunner& runner, const std::string& path, double settle,
         benchmark::State& state) {
    std::string whyNot;
    if (!runner.Tap(path, &whyNot)) {
        state.SkipWithError((path + ": " + whyNot).c_str());
        return false;
    }
    runner.Wait(settle);
    return true;
}

void BM_RoundMemory(benchmark::State& state) {
    for (auto _ : state) {
        rt::Registry::Global().Reset();
        const std::filesystem::path folder = ReturningPlayer();
        std::string whyNot;
        auto runner = rt::HeadlessRunner::Create(
            {settings::kAssetDir, &bingo::BootGame, &bingo::DumpState}, &whyNot);
        if (!runner) {
            state.SkipWithError(whyNot.c_str());
            return;
        }
        runner->Wait(12);
        // Six cards are offered from level 3 on.
        bingo::RecordManager::Instance().SetLevel(5);
        bingo::RecordManager::Instance().GetCashAsset().SetChips(1000000);
        state.counters["lobbyMB"] = ResidentMegabytes();
        if (!Tap(*runner, "Stage_1", 1.5, state)) return;
        for (int i = 0; i < kCardPlusTaps; ++i) {
            if (!Tap(*runner, "Panel/CardPlus", 0.3, state)) return;
        }
        if (!Tap(*runner, "Panel/Go", 1.5, state) ||
            !Tap(*runner, "HelpInfo/Content/GotIt", 1.2, state) ||
            !Tap(*runner, "PowerupsPanel(Clone)/Play", 8, state)) {
            return;
        }
        state.counters["roundMB"] = ResidentMegabytes();
        // The balls at one a second, then the remedy's clock, then the summary's count-ups.
        runner->Wait(90);
        if (!runner->Dump().contains("summary")) {
            state.SkipWithError("the round did not reach its summary");
            return;
        }
        state.counters["summaryMB"] = ResidentMegabytes();
        runner->Shutdown();
        runner.reset();
        rt::Registry::Global().Reset();
        std::filesystem::remove_all(folder);
    }
}

}  // namespace

BENCHMARK(BM_RoundMemory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
