// One Engine per run (and per test) owns every runtime service. One frame, in this fixed order
// (the game's timing rules depend on it):
//   1. clocks advance; platform events and input arrive (backend), frame hooks run
//      (completions delivered to the main thread)
//   2. pointer dispatch (event system)
//   3. Start of newly active behaviours, then Update of every active behaviour
//   4. routines whose wait is over
//   5. tweens, then clips
//   6. deferred destruction
//   7. drawing, when asked for
//   8. the pictures nobody shows any more, when a screen that left asked for it
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Backend.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Input.h"

namespace rt {

class ClipSystem;
class EventSystem;
class OutsidePictureLoads;
class Resources;
class Scene;
class Templates;
class TweenManager;
class UIRenderer;

class Engine {
  public:
    // The engine keeps the backend for its whole life.
    Engine(Backend& backend, std::filesystem::path assetRoot);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The engine of this run (nullptr when none exists).
    static Engine* Current();

    Scene& GetScene() { return *scene_; }
    Clock& GetClock();
    TweenManager& Tweens() { return *tweens_; }
    ClipSystem& Clips() { return *clips_; }
    Templates& GetTemplates() { return *templates_; }
    Resources& GetResources() { return *resources_; }
    // Pictures from outside the game (a player's photo), decoded without holding up frames.
    OutsidePictureLoads& OutsidePictures() { return *outsidePictures_; }
    EventSystem& Events() { return *events_; }
    Backend& GetBackend() { return backend_; }
    IAudio& Audio() { return backend_.Audio(); }
    IPlatform& Platform() { return backend_.Platform(); }

    // Input of the coming frame: backends and scripts add to it before RunFrame.
    InputQueue& Input() { return input_; }
    bool BackPressedThisFrame() const { return backThisFrame_; }
    // Files dropped on the window this frame (their paths).
    const std::vector<std::string>& DroppedFilesThisFrame() const { return droppedThisFrame_; }

    // Runs one frame after `realSeconds` of real time; draws when asked and a renderer exists.
    void RunFrame(double realSeconds, bool draw);
    // Draws the current scene without running a frame (for screenshots).
    void Draw();

    // Called once per frame in the first phase (e.g. to deliver network results).
    using Hook = std::function<void()>;
    uint64_t AddFrameHook(Hook hook);
    void RemoveFrameHook(uint64_t id);

    // Application notifications from the backend; sent to every active behaviour.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);

    // An orderly quit: asked by the platform, the window or the game; the loop then ends and
    // calls Shutdown().
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Runs the quit notifications and the quit handlers (once), then saves the preferences.
    void Shutdown();
    void AddQuitHandler(Hook hook) { quitHandlers_.push_back(std::move(hook)); }

  private:
    template <class F>
    void Broadcast(F&& call);

    Backend& backend_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<ClipSystem> clips_;
    std::unique_ptr<Templates> templates_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<OutsidePictureLoads> outsidePictures_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<UIRenderer> uiRenderer_;
    InputQueue input_;
    bool backThisFrame_ = false;
    std::vector<std::string> droppedThisFrame_;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    std::vector<std::pair<uint64_t, Hook>> frameHooks_;
    uint64_t nextHookId_ = 1;
    std::vector<Hook> quitHandlers_;
};

}  // namespace rt
