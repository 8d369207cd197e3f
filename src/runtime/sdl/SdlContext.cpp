#include "runtime/sdl/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace rt {

SdlContext::SdlContext(unsigned subsystems) : subsystems_(subsystems) {}

SdlContext::~SdlContext() {
    // Children before parents: the renderer owns its textures, the window its renderer.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ttfStarted_) TTF_Quit();
    SDL_QuitSubSystem(subsystems_);
    // The last user of SDL also releases what SDL keeps for the whole process (its system bus
    // connection, hints).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool SdlContext::InitLibraries(std::string* whyNot) {
    if (SDL_InitSubSystem(subsystems_) != 0) {
        *whyNot = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    if (TTF_Init() != 0) {
        *whyNot = std::string("the font library could not start: ") + TTF_GetError();
        return false;
    }
    ttfStarted_ = true;
    // PNG support is loaded on demand; asking early only reports a missing library sooner.
    IMG_Init(IMG_INIT_PNG);
    return true;
}

std::shared_ptr<SdlContext> SdlContext::OpenWindow(const std::string& title, int width, int height,
                                                   std::string* whyNot) {
    std::shared_ptr<SdlContext> context(new SdlContext(SDL_INIT_VIDEO | SDL_INIT_EVENTS));
    if (!context->InitLibraries(whyNot)) return nullptr;
    // Without a display SDL falls back to drivers that show nothing; a window there would be
    // invisible and draw at full speed for nobody.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        *whyNot = "there is no display to open the window on (SDL's video driver \"" + driver +
                  "\" shows nothing); without one, play with --headless --script FILE";
        return nullptr;
    }
    context->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!context->window_) {
        *whyNot = std::string("the window could not be opened: ") + SDL_GetError();
        return nullptr;
    }
    context->renderer_ = SDL_CreateRenderer(context->window_, -1,
                                            SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!context->renderer_) {
        context->renderer_ = SDL_CreateRenderer(context->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!context->renderer_) {
        *whyNot = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(context->renderer_, SDL_BLENDMODE_BLEND);
    return context;
}

std::shared_ptr<SdlContext> SdlContext::OpenOffscreen(int width, int height, std::string* whyNot) {
    std::shared_ptr<SdlContext> context(new SdlContext(0));
    if (!context->InitLibraries(whyNot)) return nullptr;
    // ARGB8888: SDL's fast blitters for tinted and faded pictures write this format only.
    context->surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!context->surface_) {
        *whyNot = std::string("no off-screen picture: ") + SDL_GetError();
        return nullptr;
    }
    context->renderer_ = SDL_CreateSoftwareRenderer(context->surface_);
    if (!context->renderer_) {
        *whyNot = std::string("no software renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(context->renderer_, SDL_BLENDMODE_BLEND);
    return context;
}

}  // namespace rt
