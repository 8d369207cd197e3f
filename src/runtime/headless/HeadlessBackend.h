// The backend of runs without a display: nothing is drawn until a screenshot is asked for,
// then SDL's software renderer draws the scene into a 1334 x 750 picture; sounds and opened
// addresses are recorded. Input comes from the driver (a script or a test) through the
// engine's input queue.
#pragma once

#include <memory>
#include <string>

#include "runtime/core/Backend.h"
#include "runtime/headless/HeadlessAudio.h"
#include "runtime/headless/HeadlessPlatform.h"
#include "runtime/sdl/Picture.h"

namespace rt {

class SdlAssetLoader;
class SdlContext;
class SdlRenderer;

class HeadlessBackend final : public Backend {
  public:
    // The picture is width x height pixels; nullptr, with the reason, when the software
    // renderer cannot start.
    static std::unique_ptr<HeadlessBackend> Create(std::string* whyNot, int width = kWidth,
                                                   int height = kHeight);
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;
    ~HeadlessBackend() override;

    void PollEvents(Engine&) override {}
    IRenderer* Renderer() override;
    void Present() override {}
    IAudio& Audio() override { return audio_; }
    IPlatform& Platform() override { return platform_; }
    AssetLoader& Loader() override;

    // What was played, and which addresses were opened.
    HeadlessAudio& RecordedAudio() { return audio_; }
    HeadlessPlatform& RecordedPlatform() { return platform_; }
    // What was drawn last.
    Picture Capture();
    // Output pixel (y down from the top edge) to canvas point.
    Vec2 PixelToCanvas(Vec2 pixel) const;

    static constexpr int kWidth = 1334;
    static constexpr int kHeight = 750;

  private:
    explicit HeadlessBackend(std::shared_ptr<SdlContext> context);

    std::shared_ptr<SdlContext> context_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlAssetLoader> loader_;
    HeadlessAudio audio_;
    HeadlessPlatform platform_;
};

}  // namespace rt
