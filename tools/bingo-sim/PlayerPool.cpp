#include "bingo-sim/PlayerPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "bingo-sim/PlayerFolder.h"
#include "bingo-sim/SimRun.h"
#include "common/EngineLog.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"
#include "tables/CSVManager.h"
#include "tables/RandTools.h"
#include "tables/SeededRandomSource.h"

namespace bingo::sim {
namespace {

// The step of splitmix64's state.
constexpr uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

}  // namespace

uint64_t PlayerPool::PlayerSeed(uint64_t seed, int32_t player) {
    if (player == 0) return seed;
    // A stream on the state just before the player-th word hands that word out first.
    SeededRandomSource words(seed + static_cast<uint64_t>(player - 1) * kGoldenGamma);
    const uint64_t low = words.NextU32();
    const uint64_t high = words.NextU32();
    return low | high << 32;
}

bool PlayerPool::Play(std::ostream* trace) {
    // Wall time of the play itself, only to report its speed.
    const auto start = std::chrono::steady_clock::now();
    tallies_.assign(static_cast<size_t>(options_.players), SimTally{});
    std::atomic<int32_t> next{0};
    std::atomic<bool> stopped{false};
    const auto work = [&] {
        while (!stopped.load()) {
            const int32_t player = next.fetch_add(1);
            if (player >= options_.players) return;
            if (!PlayOne(player, trace)) stopped.store(true);
        }
    };
    const int32_t threads = std::min(options_.jobs, options_.players);
    if (threads == 1) {
        work();
    } else {
        std::vector<std::jthread> workers;
        workers.reserve(static_cast<size_t>(threads));
        for (int32_t i = 0; i < threads; ++i) workers.emplace_back(work);
    }
    seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return !stopped.load();
}

bool PlayerPool::PlayOne(int32_t player, std::ostream* trace) {
    // Declared before the registry, which the log sink's lines may reach until it is gone.
    SimRun* playing = nullptr;
    rt::Registry registry;
    const rt::Registry::Scope scope(registry);

    // The engine's step lines are not even made; warnings of a round go to its run, errors
    // and other warnings to err.
    EngineLog::SetStepLinesEnabled(false);
    rt::Log::SetSink([this, player, &playing](rt::LogLevel level, std::string_view line) {
        if (level == rt::LogLevel::Info) return;
        if (level == rt::LogLevel::Warning && playing) {
            playing->NoteWarning(std::string(line));
            return;
        }
        Report(player,
               (level == rt::LogLevel::Error ? "error: " : "warning: ") + std::string(line));
    });
    if (options_.seed) RandTools::UseSeed(PlayerSeed(*options_.seed, player));
    CSVManager::Instance().Init();

    PlayerFolder folder;
    std::string whyNot;
    if (!folder.Open(PlayerDir(options_, player), &whyNot)) {
        const std::lock_guard lock(mutex_);
        if (folderError_.empty()) folderError_ = whyNot;
        return false;
    }
    SimRun run(options_, choice_);
    playing = &run;
    run.Play(trace);
    playing = nullptr;
    if (!folder.Close()) {
        const std::lock_guard lock(mutex_);
        writeBackFailed_ = true;
    }
    // Each player writes only its own element.
    tallies_[static_cast<size_t>(player)] = run.Tally();
    return true;
}

void PlayerPool::Report(int32_t player, const std::string& line) {
    const std::lock_guard lock(mutex_);
    if (options_.players > 1) err_ << "player " << player + 1 << ": ";
    err_ << line << "\n";
}

}  // namespace bingo::sim
