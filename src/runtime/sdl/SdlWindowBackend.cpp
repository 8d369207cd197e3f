/*
 * Runs the game in a desktop window: opens the SDL context, feeds the engine frames of real time
 * and turns SDL events into queued input and focus, pause and quit notices. Mouse, wheel and touch
 * positions are converted to canvas space before they are queued. The frame skipper ties drawing
 * to timing: Present and the pacing in Run both ask it whether the last frame was drawn, while
 * window events tell it to hold or to redraw.
 */
#include "runtime/sdl/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>

#include "runtime/core/Engine.h"
#include "runtime/sdl/SdlContext.h"

namespace rt {

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Open(const std::string& title,
                                                         std::string* whyNot, int width,
                                                         int height) {
    auto context = SdlContext::OpenWindow(title, width, height, whyNot);
    if (!context) return nullptr;
    return std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend(std::move(context)));
}

// Members are built in the order the header declares them: context_ first, then renderer_, which
// frames_ and loader_ are given. The parameter is empty after the move, so renderer_ has to take
// the member.
SdlWindowBackend::SdlWindowBackend(std::shared_ptr<SdlContext> context)
    : context_(std::move(context)),
      renderer_(context_),
      loader_(renderer_, /*decodeInTheBackground=*/true) {
    SDL_RendererInfo info{};
    // Read back from the renderer itself, because OpenWindow may have fallen back to the software
    // one, which it creates without vsync. A failed query counts as no vsync.
    vsync_ = SDL_GetRendererInfo(context_->Renderer(), &info) == 0 &&
             (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void SdlWindowBackend::Present() {
    // SDL's back buffer is undefined after a present, so presenting a skipped frame could show
    // anything; without the call the window keeps its picture.
    if (frames_.LastFrameDrawn()) SDL_RenderPresent(context_->Renderer());
}

void SdlWindowBackend::Run(Engine& engine) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!engine.QuitRequested()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // The time runs from the start of the previous frame to the start of this one, so it
        // includes the sleep below.
        engine.RunFrame(static_cast<double>(now - last) / ticksPerSecond, true);
        last = now;
        // Frames that vsync did not pace (not presented, a software renderer) are paced by
        // hand; input that arrives meanwhile is taken by the next frame.
        const double frame = vsync_ && frames_.LastFrameDrawn() ? kMinFrameSeconds : kFrameSeconds;
        const double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        // An undrawn frame that took 4 ms leaves 16.67 - 4 = 12.67 ms, cut to a sleep of 12; a
        // drawn one under vsync leaves 10.67, so 10. The test keeps a negative remainder out of
        // the unsigned cast.
        if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
    }
    engine.Shutdown();
}

Vec2 SdlWindowBackend::WindowToCanvas(float x, float y) const {
    // On high-DPI screens the window is measured in points and the output in pixels.
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(context_->Window(), &pointsWide, &pointsHigh);
    const Vec2 output = renderer_.OutputSize();
    // A window 1334 points wide with 2668 output pixels gives a factor of 2, so x = 100 becomes
    // pixel 200. A size of zero gives 1 instead of a division by zero.
    const float sx = pointsWide > 0 ? output.x / static_cast<float>(pointsWide) : 1.0f;
    const float sy = pointsHigh > 0 ? output.y / static_cast<float>(pointsHigh) : 1.0f;
    return renderer_.PixelToCanvas({x * sx, y * sy});
}

int SdlWindowBackend::PointerIdOfFinger(int64_t finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    // One more than the highest id in use, so no two fingers that are down share an id. With 1 and
    // 2 down, lifting 1 and touching again gives 3; once all are lifted, numbering restarts at 1.
    int id = 1;
    for (const auto& [other, used] : fingers_) id = std::max(id, used + 1);
    fingers_[finger] = id;
    return id;
}

void SdlWindowBackend::PollEvents(Engine& engine) {
    InputQueue& input = engine.Input();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                engine.RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(engine, event);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                engine.NotifyPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                engine.NotifyPause(false);
                break;
            case SDL_KEYDOWN:
                HandleKey(engine, event);
                break;
            case SDL_TEXTINPUT:
                input.typedText += event.text.text;
                break;
            case SDL_DROPFILE:
                if (event.drop.file) {
                    input.droppedFiles.emplace_back(event.drop.file);
                    // SDL hands the path over with the event, so it is freed here, after the queue
                    // entry has been made from it.
                    SDL_free(event.drop.file);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events too; their mouse copies are dropped.
                if (event.button.which == SDL_TOUCH_MOUSEID ||
                    event.button.button != SDL_BUTTON_LEFT) {
                    break;
                }
                input.pointer.push_back({event.type == SDL_MOUSEBUTTONDOWN
                                             ? PointerEvent::Type::Down
                                             : PointerEvent::Type::Up,
                                         WindowToCanvas(static_cast<float>(event.button.x),
                                                        static_cast<float>(event.button.y)),
                                         0});
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                input.pointer.push_back({PointerEvent::Type::Move,
                                         WindowToCanvas(static_cast<float>(event.motion.x),
                                                        static_cast<float>(event.motion.y)),
                                         0});
                break;
            case SDL_MOUSEWHEEL: {
                if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
                // The wheel acts where the mouse is.
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                input.scroll.push_back(
                    {WindowToCanvas(static_cast<float>(x), static_cast<float>(y)),
                     Vec2{static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)} *
                         flip});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                const Vec2 output = renderer_.OutputSize();
                // Finger positions are fractions of the window, so they scale straight to output
                // pixels, without the step through points: 0.5 on an output 2668 pixels wide is
                // pixel 1334.
                const Vec2 canvas = renderer_.PixelToCanvas(
                    {event.tfinger.x * output.x, event.tfinger.y * output.y});
                const int id = PointerIdOfFinger(event.tfinger.fingerId);
                const auto type = event.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                                  : event.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                               : PointerEvent::Type::Move;
                input.pointer.push_back({type, canvas, id});
                // Forgotten only after the Up event is queued, so that a touch keeps one id from
                // Down to Up.
                if (type == PointerEvent::Type::Up) fingers_.erase(event.tfinger.fingerId);
                break;
            }
            default:
                break;
        }
    }
}

void SdlWindowBackend::HandleWindowEvent(Engine& engine, const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine.NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine.NotifyFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!minimised_) engine.NotifyPause(true);
            minimised_ = true;
            frames_.SetHeld(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // These events also come for windows that were not minimised; the flag keeps them from
            // ending a pause that minimising did not start.
            if (minimised_) engine.NotifyPause(false);
            minimised_ = false;
            frames_.SetHeld(false);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // What the window showed may be gone: the next frame is drawn whatever it holds.
            frames_.RedrawNextFrame();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            engine.RequestQuit();
            break;
        default:
            break;
    }
}

void SdlWindowBackend::HandleKey(Engine& engine, const SDL_Event& event) {
    InputQueue& input = engine.Input();
    switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // A held key counts as one press here and for Submit, while the other editing keys
            // accept repeats, so holding Backspace keeps deleting. Typed characters arrive as
            // SDL_TEXTINPUT instead.
            if (!event.key.repeat) input.backPressed = true;
            break;
        case SDLK_BACKSPACE:
            input.editKeys.push_back(EditKey::Backspace);
            break;
        case SDLK_DELETE:
            input.editKeys.push_back(EditKey::Delete);
            break;
        case SDLK_LEFT:
            input.editKeys.push_back(EditKey::Left);
            break;
        case SDLK_RIGHT:
            input.editKeys.push_back(EditKey::Right);
            break;
        case SDLK_HOME:
            input.editKeys.push_back(EditKey::Home);
            break;
        case SDLK_END:
            input.editKeys.push_back(EditKey::End);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!event.key.repeat) input.editKeys.push_back(EditKey::Submit);
            break;
        default:
            break;
    }
}

}  // namespace rt
