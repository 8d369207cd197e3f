/*
 * Destroys the SDL texture it was given, while the shared context keeps the renderer alive until
 * that is done.
 */
#include "runtime/sdl/SdlTexture.h"

#include <SDL.h>

namespace rt {

SdlTexture::SdlTexture(std::shared_ptr<SdlContext> context, SDL_Texture* texture, Vec2 logicalSize,
                       bool opaque)
    : context_(std::move(context)), texture_(texture), logicalSize_(logicalSize), opaque_(opaque) {}

SdlTexture::~SdlTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

}  // namespace rt
