// A running six-card round screen, as the player sees it: every card view, the tray, the
// boards, the called balls coming every second, a banner and flying icons on the way. Measured
// per frame: the update (everything a frame does but drawing), and the drawing with SDL's
// software renderer at 1334 x 750 on one core, as the headless screenshots and the slowest
// phones draw.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/GameManager.h"
#include "lobby/GameBoot.h"
#include "record/RecordManager.h"
#include "round/BingoAnim.h"
#include "round/GamePanel.h"
#include "round/LC_Card.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Registry.h"
#include "runtime/core/Scene.h"
#include "runtime/headless/HeadlessRunner.h"
#include "support/RoundStart.h"
#include "tables/RandTools.h"

namespace {

const std::filesystem::path kAssets =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";

// The game booted to the lobby on a fresh data folder, with a six-card round running.
class RunningRound {
  public:
    RunningRound() {
        rt::Registry::Global().Reset();
        rt::Log::SetSink([](rt::LogLevel, std::string_view) {});
        bingo::RandTools::UseSeed(7);
        dir_ = std::filesystem::temp_directory_path() /
               ("bingo-bench-round-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        rt::Data().path = dir_;
        rt::Prefs().Open(dir_ / "Preferences.json");
        rt::Prefs().SetInt("isAcceptPrivateKey", 1);
        rt::HeadlessRunner::Options options;
        options.assetRoot = kAssets;
        options.boot = bingo::BootGame;
        options.dump = bingo::DumpState;
        runner_ = rt::HeadlessRunner::Create(std::move(options), &whyNot_);
        if (!runner_) return;
        runner_->Wait(8);
        bingo::RecordManager::Instance().SetHatchIntervalTime(1);
        if (!testsupport::StartRoundAsThePowerupsScreenDoes({2, 2, 6, {}})) {
            whyNot_ = "the round could not start";
            runner_.reset();
            return;
        }
        runner_->Wait(9);  // the opening and the countdown; the draw has begun
        KeepDrawing();
        Keep();
    }
    ~RunningRound() {
        if (runner_) runner_->Shutdown();
        runner_.reset();
        rt::Registry::Global().Reset();
        std::filesystem::remove_all(dir_);
    }

    rt::HeadlessRunner* Runner() { return runner_.get(); }
    const std::string& WhyNot() const { return whyNot_; }

    // A banner and icons in flight on the page in view.
    void Keep() {
        auto* panel = runner_->GetEngine().GetScene().FindObjectOfType<bingo::GamePanel>();
        if (!panel) return;
        bingo::LC_Card* card = panel->CardView(frames_ / kKeepFrames % 2);
        card->PlayBingoAnim(1, bingo::BingoAnimPlayMode::autoDestroy);
        card->StartFly({140, 60, 0}, {});
    }

    // One frame of play; every second a new banner and new flights.
    void Frame() {
        KeepDrawing();
        runner_->Step();
        if (++frames_ % kKeepFrames == 0) Keep();
    }

  private:
    static constexpr int kKeepFrames = 60;

    // Balls to come, and the drawn balls back into play now and then, so the draw never ends.
    static void KeepDrawing() {
        bingo::GameManager& round = bingo::GameManager::Instance();
        round.HatchBallLeftNum = 29;
        if (round.m_outBall.size() > 40) {
            round.m_outBall.clear();
            round.allBall.clear();
            round._latestBall.clear();
            round.ResetDepotBall();
        }
    }

    std::filesystem::path dir_;
    std::string whyNot_;
    std::unique_ptr<rt::HeadlessRunner> runner_;
    int frames_ = 0;
};

// Argument 0: balls come every second, as at the fastest call speed; 1: a ball comes on every
// frame (the heaviest frame of the draw: tray, board, daubs of the third page, charge bar).
void BM_RoundFrameUpdate(benchmark::State& state) {
    RunningRound round;
    if (!round.Runner()) {
        state.SkipWithError(round.WhyNot().c_str());
        return;
    }
    if (state.range(0) != 0) bingo::RecordManager::Instance().SetHatchIntervalTime(0);
    for (auto _ : state) round.Frame();
}
BENCHMARK(BM_RoundFrameUpdate)
    ->ArgName("ballEveryFrame")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

void BM_RoundFrameDraw(benchmark::State& state) {
    RunningRound round;
    if (!round.Runner()) {
        state.SkipWithError(round.WhyNot().c_str());
        return;
    }
    // Half a second on: the banner has popped in and the icons are half way.
    round.Runner()->Wait(0.5);
    rt::Engine& engine = round.Runner()->GetEngine();
    engine.Draw();  // the first drawing renders every text once
    for (auto _ : state) engine.Draw();
}
BENCHMARK(BM_RoundFrameDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
