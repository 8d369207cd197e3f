/*
 * Joins an offscreen SDL context, its renderer and the asset loader into a backend. Create is the
 * way in, because a context that fails to open must end in nullptr before any renderer is built on
 * it.
 */
#include "runtime/headless/HeadlessBackend.h"

#include "runtime/sdl/SdlAssetLoader.h"
#include "runtime/sdl/SdlContext.h"
#include "runtime/sdl/SdlRenderer.h"

namespace rt {

std::unique_ptr<HeadlessBackend> HeadlessBackend::Create(std::string* whyNot, int width,
                                                         int height) {
    auto context = SdlContext::OpenOffscreen(width, height, whyNot);
    if (!context) return nullptr;
    return std::unique_ptr<HeadlessBackend>(new HeadlessBackend(std::move(context)));
}

// The members are declared in this order because each is built from the one before; they are
// destroyed in reverse.
HeadlessBackend::HeadlessBackend(std::shared_ptr<SdlContext> context)
    : context_(std::move(context)),
      renderer_(std::make_unique<SdlRenderer>(context_)),
      loader_(std::make_unique<SdlAssetLoader>(*renderer_)) {}

// Defined here, where the SDL types held by unique_ptr are complete.
HeadlessBackend::~HeadlessBackend() = default;

IRenderer* HeadlessBackend::Renderer() {
    return renderer_.get();
}

AssetLoader& HeadlessBackend::Loader() {
    return *loader_;
}

Picture HeadlessBackend::Capture() {
    return renderer_->Capture();
}

Vec2 HeadlessBackend::PixelToCanvas(Vec2 pixel) const {
    return renderer_->PixelToCanvas(pixel);
}

}  // namespace rt
