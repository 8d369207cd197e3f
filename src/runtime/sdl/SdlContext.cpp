#include "runtime/sdl/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/sdl/AcceleratedRendererProbe.h"
#include "runtime/sdl/RememberedRenderer.h"

namespace rt {
namespace {

// Whether the window is better drawn by SDL's software renderer than by the accelerated one:
// so when the only accelerated renderer draws in software too. A render driver the player named
// (SDL_RENDER_DRIVER) is theirs to choose.
bool PreferSoftwareRenderer() {
    if (const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER); named && *named) {
        return SDL_strcasecmp(named, "software") == 0;
    }
    // Only a desktop display (X11 or Wayland) is worth asking about: elsewhere there is no
    // software OpenGL to avoid, or no display at all, which opening the window then reports.
    const char* display = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (display && *display && !std::strstr(display, "x11") && !std::strstr(display, "wayland")) {
        return false;
    }
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    // The answer of an earlier start on this machine as it runs now, else the child's, kept
    // for the next start when it is one (a child that gave none is asked again next time).
    const std::optional<std::string> machine = RememberedRenderer::MachineFacts();
    std::optional<std::string> accelerated =
        machine ? RememberedRenderer::Recall(*machine) : std::nullopt;
    if (!accelerated) {
        accelerated = AcceleratedRendererProbe::Ask();
        if (accelerated && machine) RememberedRenderer::Keep(*machine, *accelerated);
    }
    if (!accelerated || !AcceleratedRendererProbe::IsSoftware(*accelerated)) return false;
    Log::Info("the accelerated renderer draws in software (" + *accelerated +
              "): the window uses SDL's software renderer");
    return true;
}

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
    // SDL would otherwise try an OpenGL context to show the window's pixels, loading the very
    // library the software renderer is there to avoid.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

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
    // Asked before this process opens its own display connection, which a child must not share.
    const bool software = PreferSoftwareRenderer();
    std::shared_ptr<SdlContext> context(new SdlContext(SDL_INIT_VIDEO | SDL_INIT_EVENTS));
    if (!context->InitLibraries(whyNot)) return nullptr;
    // Without a display SDL falls back to drivers that show nothing; a window there would be
    // invisible and draw for nobody. One named on purpose (SDL_VIDEODRIVER=dummy, as the tests
    // name it to watch the window's frames) is meant.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") &&
        !(named && SDL_strcasecmp(named, driver.c_str()) == 0)) {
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
    if (!software) {
        context->renderer_ = SDL_CreateRenderer(
            context->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (!context->renderer_) context->renderer_ = CreateSoftwareRenderer(context->window_);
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
