// The update of one frame on a busy screen: 2,000 UI objects (a fifth of them pictures) under
// twenty panels, with 500 tweens running (moves, scales, turns, colour fades and count-ups, a
// fifth of them sequences of two joined tweens). Measured as the engine's whole frame without
// drawing, and as the tween step alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Registry.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/Image.h"
#include "support/NullBackend.h"

namespace {

// Times how long the engine takes to advance a scene full of running tweens. Constructing
// BusyScreen resets the registry, builds the engine and its objects, starts the tweens and runs
// one frame, so setup stays outside the timed loops. Each benchmark builds its own screen, then
// either runs whole frames or updates the tween system directly. The tweens loop without end, so
// the load does not thin out however many iterations are run.
constexpr int kPanels = 20;
constexpr int kObjects = 2000;
constexpr int kTweens = 500;
// A fixed step: each iteration advances the same simulated time, however fast the machine is.
constexpr double kFrame = 1.0 / 60;

// The busy screen: an engine, its objects and their endless tweens.
struct BusyScreen {
    BusyScreen() {
        rt::Registry::Global().Reset();
        engine = std::make_unique<rt::Engine>(backend, "");
        rt::Scene& scene = engine->GetScene();
        rt::GameObject& canvas = scene.CreateObject("Canvas");
        std::vector<rt::GameObject*> objects;
        // The panel takes one of its 100 places: 20 panels and 20 x 99 items make 2,000, with the
        // canvas on top.
        const int perPanel = kObjects / kPanels - 1;
        for (int p = 0; p < kPanels; ++p) {
            rt::GameObject& panel = scene.CreateObject("Panel" + std::to_string(p), &canvas);
            for (int i = 0; i < perPanel; ++i) {
                rt::GameObject& item = scene.CreateObject("Item" + std::to_string(i), &panel);
                item.Transform().SetCentered({40, 40}, {static_cast<float>(i * 10), 0});
                if (i % 5 == 0) item.AddComponent<rt::Image>();
                objects.push_back(&item);
            }
        }
        // Sized before any tween starts, because the count-up callbacks write by index without a
        // check.
        counters.resize(kTweens);
        for (int t = 0; t < kTweens; ++t) {
            // Every third item, so no two tweens share a target. The last index is 499 x 3 = 1497
            // of 1,980 items; more than 660 tweens would run past the end.
            rt::GameObject& target = *objects[static_cast<size_t>(t) * 3];
            StartTween(t, target);
        }
        engine->RunFrame(kFrame, false);  // the tweens read their start values
    }
    ~BusyScreen() {
        // The engine goes first, while the registry's contents and the backend still exist.
        engine.reset();
        rt::Registry::Global().Reset();
    }
    // The count-up callbacks hold `this` and the engine was built on `backend`, so the screen must
    // stay at one address. Deleting the copies also keeps a move from being generated.
    BusyScreen(const BusyScreen&) = delete;
    BusyScreen& operator=(const BusyScreen&) = delete;

    // The index picks one of five kinds in turn, giving 100 of each. A loop count of -1 repeats
    // for ever.
    void StartTween(int index, rt::GameObject& target) {
        rt::RectTransform& t = target.Transform();
        const rt::LoopType yoyo = rt::LoopType::Yoyo;
        switch (index % 5) {
            case 0:
                rt::DOAnchorPos(t, {300, 200}, 1.5f).SetLoops(-1, yoyo);
                break;
            case 1:
                rt::DOScale(t, 1.4f, 0.8f).SetEase(rt::Ease::OutBack).SetLoops(-1, yoyo);
                break;
            case 2:
                // Restarts instead of running back: a full turn at even speed ends where it began,
                // so the repeat shows no jump.
                rt::DORotate(t, -360, 1).SetEase(rt::Ease::Linear).SetLoops(-1);
                break;
            case 3:
                rt::FromTo(
                    target, [this, index](int v) { counters[static_cast<size_t>(index)] = v; }, 0,
                    5000, 1.2f)
                    .SetLoops(-1);
                break;
            default:
                // The move and the scale run side by side for 0.2 seconds, and the loop is set on
                // the sequence so that both repeat together.
                rt::CreateSequence(target)
                    .Append(rt::DOLocalMoveY(t, 25, 0.2f))
                    .Join(rt::To(
                        target, [&t] { return t.LocalScale().x; },
                        [&t](float s) {
                            t.SetLocalScale({s, s, 1});
                        },
                        0.7f, 0.2f))
                    .SetLoops(-1, yoyo);
                break;
        }
    }

    // Declared before the engine, so it is constructed earlier and destroyed later.
    testsupport::NullBackend backend;
    std::unique_ptr<rt::Engine> engine;
    std::vector<int> counters;
};

void BM_FrameUpdateWithTweens(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) screen.engine->RunFrame(kFrame, false);
    state.counters["objects"] = static_cast<double>(screen.engine->GetScene().LiveObjectCount());
    // Read after the loop, so it reports the tweens still running at the end.
    state.counters["tweens"] = static_cast<double>(screen.engine->Tweens().ActiveCount());
}
BENCHMARK(BM_FrameUpdateWithTweens)->Unit(benchmark::kMicrosecond);

void BM_TweenStep(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) screen.engine->Tweens().Update(static_cast<float>(kFrame));
    state.counters["tweens"] = static_cast<double>(screen.engine->Tweens().ActiveCount());
}
BENCHMARK(BM_TweenStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
