// The desktop game's backend: a resizable window with a vsynced renderer, the mixer, and the
// window's events turned into the engine's input and application notifications. A frame that
// would show the same picture as the one on screen is neither drawn nor presented (see
// UnchangedFrameSkipper), and nothing is drawn while the window is minimised.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "runtime/core/Backend.h"
#include "runtime/sdl/SdlAssetLoader.h"
#include "runtime/sdl/SdlAudio.h"
#include "runtime/sdl/SdlPlatform.h"
#include "runtime/sdl/SdlRenderer.h"
#include "runtime/sdl/UnchangedFrameSkipper.h"

union SDL_Event;

namespace rt {

class SdlContext;

class SdlWindowBackend final : public Backend {
  public:
    // Opens a window of width x height points; nullptr, with the reason, when there is no
    // display to open it on.
    static std::unique_ptr<SdlWindowBackend> Open(const std::string& title, std::string* whyNot,
                                                  int width = kWidth, int height = kHeight);

    void PollEvents(Engine& engine) override;
    IRenderer* Renderer() override { return &frames_; }
    void Present() override;
    IAudio& Audio() override { return audio_; }
    IPlatform& Platform() override { return platform_; }
    AssetLoader& Loader() override { return loader_; }
    // What the window shows: the last frame drawn.
    Picture Capture() { return renderer_.Capture(); }

    // The desktop loop: frames of real time at 60 Hz until a quit is asked for, then the
    // orderly quit. Between frames the loop sleeps; a presented frame on a vsynced renderer is
    // paced by the display instead.
    void Run(Engine& engine);

    static constexpr int kWidth = 1334;
    static constexpr int kHeight = 750;
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // A presented frame shorter than this was not paced by vsync; the loop sleeps up to a
    // 60 Hz frame less this margin, so as not to miss the display's next refresh.
    static constexpr double kMinFrameSeconds = kFrameSeconds - 0.002;

  private:
    explicit SdlWindowBackend(std::shared_ptr<SdlContext> context);
    void HandleWindowEvent(Engine& engine, const SDL_Event& event);
    void HandleKey(Engine& engine, const SDL_Event& event);
    // Window coordinates (points) to canvas space.
    Vec2 WindowToCanvas(float x, float y) const;
    int PointerIdOfFinger(int64_t finger);

    std::shared_ptr<SdlContext> context_;
    SdlRenderer renderer_;
    UnchangedFrameSkipper frames_{renderer_};
    bool vsync_ = false;
    SdlAssetLoader loader_;
    SdlAudio audio_;
    SdlPlatform platform_;
    bool minimised_ = false;
    std::map<int64_t, int> fingers_;  // touch finger -> pointer id (the mouse is pointer 0)
};

}  // namespace rt
