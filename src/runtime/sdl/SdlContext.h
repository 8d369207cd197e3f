// The SDL libraries and the drawing target of one backend, shared by everything made from
// them: textures and fonts keep the context alive, so none of them is freed after the
// renderer, the window or the font library it belongs to.
#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace rt {

class SdlContext {
  public:
    // A resizable, high-DPI aware window of the given size with a vsynced accelerated renderer,
    // or SDL's software renderer when there is none or it draws in software itself; nullptr,
    // with the reason, when no window can be made.
    static std::shared_ptr<SdlContext> OpenWindow(const std::string& title, int width, int height,
                                                  std::string* whyNot);
    // An off-screen RGBA picture drawn by SDL's software renderer; needs no display.
    static std::shared_ptr<SdlContext> OpenOffscreen(int width, int height, std::string* whyNot);

    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;
    ~SdlContext();

    SDL_Renderer* Renderer() const { return renderer_; }
    // The window, or nullptr for an off-screen context.
    SDL_Window* Window() const { return window_; }

  private:
    explicit SdlContext(unsigned subsystems);
    bool InitLibraries(std::string* whyNot);

    unsigned subsystems_;
    bool ttfStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace rt
