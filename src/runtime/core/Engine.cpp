/*
 * Runs the game frame by frame and ties the services together. RunFrame advances the clock first,
 * so hooks, input handling and updates within a frame read the same time. For updates and
 * notifications, components are gathered from the scene as plain pointers but called through Ref,
 * because one callback can remove another component. The loop has to call Shutdown itself, as the
 * destructor does not.
 */
#include "runtime/core/Engine.h"

#include <algorithm>

#include "runtime/core/Clip.h"
#include "runtime/core/Log.h"
#include "runtime/core/OutsidePictureLoads.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Registry.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Templates.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/UIRenderer.h"

namespace rt {
namespace {

struct CurrentEngine {
    Engine* engine = nullptr;
};

}  // namespace

Engine::Engine(Backend& backend, std::filesystem::path assetRoot)
    : backend_(backend),
      scene_(std::make_unique<Scene>(this)),
      tweens_(std::make_unique<TweenManager>()),
      clips_(std::make_unique<ClipSystem>()),
      templates_(std::make_unique<Templates>()),
      resources_(
          std::make_unique<Resources>(&backend.Loader(), &backend.Audio(), std::move(assetRoot))),
      outsidePictures_(std::make_unique<OutsidePictureLoads>(&backend.Loader())),
      events_(std::make_unique<EventSystem>(*this)),
      uiRenderer_(std::make_unique<UIRenderer>()) {
    // The newest engine becomes the current one, even while an earlier engine still lives.
    Registry::Global().Get<CurrentEngine>().engine = this;
}

Engine::~Engine() {
    // Objects go first: their OnDestroy may still use the other services.
    scene_.reset();
    // With engine A and then B created, destroying A leaves B current; only the engine still
    // registered clears the entry.
    if (auto* current = Registry::Global().Find<CurrentEngine>();
        current && current->engine == this) {
        current->engine = nullptr;
    }
}

Engine* Engine::Current() {
    auto* current = Registry::Global().Find<CurrentEngine>();
    return current ? current->engine : nullptr;
}

Clock& Engine::GetClock() {
    return rt::GetClock();
}

void Engine::RunFrame(double realSeconds, bool draw) {
    Clock& clock = GetClock();
    clock.Advance(realSeconds);

    // 1. platform events, input, frame hooks and the pictures from outside decoded meanwhile
    backend_.PollEvents(*this);
    // Running from a copy lets a hook add or remove hooks without upsetting the loop. A hook added
    // here first runs next frame, and one removed before its turn still runs this frame.
    const auto hooks = frameHooks_;
    for (const auto& [id, hook] : hooks) hook();
    outsidePictures_->Deliver();
    InputQueue input;
    // The swap leaves input_ empty, so input queued from here on belongs to the next frame.
    std::swap(input, input_);
    backThisFrame_ = input.backPressed;
    droppedThisFrame_ = std::move(input.droppedFiles);

    // 2. pointer dispatch
    events_->Process(input);

    // 3. Start, then Update
    for (Behaviour* b : scene_->TakePendingStarts()) {
        // An earlier Start in this loop may have disabled or deactivated this behaviour.
        if (b->started_ || !b->IsActiveAndEnabled()) continue;
        b->started_ = true;
        b->Start();
    }
    std::vector<Ref<Behaviour>> updating;
    {
        std::vector<Behaviour*> active;
        scene_->CollectActiveBehaviours(active);
        updating.reserve(active.size());
        for (Behaviour* b : active) updating.emplace_back(b);
    }
    for (const auto& ref : updating) {
        Behaviour* b = ref.Get();
        // A behaviour that another's Start or Update has just activated is not started yet, so its
        // first Update waits until its Start has run in a later frame.
        if (b && b->started_ && b->IsActiveAndEnabled()) b->Update();
    }

    // 4. routines
    scene_->Routines().Tick();

    // 5. tweens and clips
    tweens_->Update(clock.DeltaTime());
    clips_->Update(*scene_, clock.DeltaTime());

    // 6. deferred destruction
    scene_->FlushDestroyed();

    // 7. drawing
    if (draw) Draw();

    // 8. pictures nobody shows any more, when asked: only now, as the frame on screen holds
    // its pictures until this one replaces it
    resources_->ReleaseUnusedPicturesIfAsked();
}

void Engine::Draw() {
    IRenderer* renderer = backend_.Renderer();
    if (!renderer) return;
    renderer->BeginFrame(Color::Black());
    uiRenderer_->Draw(*scene_, *renderer);
    renderer->EndFrame();
    backend_.Present();
}

uint64_t Engine::AddFrameHook(Hook hook) {
    const uint64_t id = nextHookId_++;
    frameHooks_.emplace_back(id, std::move(hook));
    return id;
}

void Engine::RemoveFrameHook(uint64_t id) {
    std::erase_if(frameHooks_, [id](const auto& entry) { return entry.first == id; });
}

template <class F>
void Engine::Broadcast(F&& call) {
    std::vector<Behaviour*> active;
    scene_->CollectActiveBehaviours(active);
    // The receivers are fixed before the first call: one removed meanwhile is skipped, and one
    // added meanwhile is not told.
    std::vector<Ref<Behaviour>> refs(active.begin(), active.end());
    for (const auto& ref : refs) {
        if (Behaviour* b = ref.Get()) call(*b);
    }
}

void Engine::NotifyFocus(bool hasFocus) {
    Broadcast([hasFocus](Behaviour& b) { b.OnApplicationFocus(hasFocus); });
}

void Engine::NotifyPause(bool paused) {
    Broadcast([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Set before the callbacks, so a nested Shutdown returns at once.
    shutDown_ = true;
    Broadcast([](Behaviour& b) { b.OnApplicationQuit(); });
    for (const auto& handler : quitHandlers_) handler();
    // Saving comes last so that preferences changed by the quit callbacks are included; with no
    // file set, nothing is saved.
    if (!Prefs().File().empty()) Prefs().Save();
}

}  // namespace rt
