// The window backend on SDL's dummy display: frames that would
// show what the window already shows are neither drawn nor presented, and nothing that moves or
// reacts is lost to that.
#include "runtime/sdl/SdlWindowBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Scene.h"
#include "runtime/core/TweenShortcuts.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "support/ResetTest.h"

namespace {

// A quarter of the reference screen keeps the pixel work small; the canvas scales onto it.
constexpr int kWidth = 334, kHeight = 188;

class SdlWindowBackendTest : public testsupport::ResetTest {
  protected:
    void SetUp() override {
        ResetTest::SetUp();
        // Named here: the test list's environment does not reach every test.
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string whyNot;
        backend = rt::SdlWindowBackend::Open("test", &whyNot, kWidth, kHeight);
        ASSERT_TRUE(backend) << whyNot;
        frames = dynamic_cast<rt::UnchangedFrameSkipper*>(backend->Renderer());
        ASSERT_TRUE(frames);
        engine = std::make_unique<rt::Engine>(*backend,
                                              std::filesystem::path(BINGO_SOURCE_DIR) / "assets");
        rt::GameObject& canvas = engine->GetScene().CreateObject("Canvas");
        canvas.Transform().SetCentered({1334, 750}, {667, 375});
        canvas.AddComponent<rt::Canvas>();
        Picture(canvas, "Background", {1334, 750}, {}, {0.1f, 0.1f, 0.3f, 1});
        box = &Picture(canvas, "Box", {100, 100}, {-400, 0}, {1, 0, 0, 1});
        rt::GameObject& button = Picture(canvas, "Button", {200, 100}, {}, {1, 1, 1, 1});
        button.AddComponent<rt::Button>().onClick.AddListener([this] {
            ++clicks;
            box->GetComponent<rt::Image>()->SetColor({0, 1, 0, 1});
        });
    }
    void TearDown() override {
        engine.reset();
        backend.reset();
        ResetTest::TearDown();
    }

    rt::GameObject& Picture(rt::GameObject& parent, const std::string& name, rt::Vec2 size,
                            rt::Vec2 position, rt::Color colour) {
        rt::GameObject& object = engine->GetScene().CreateObject(name, &parent);
        object.Transform().SetCentered(size, position);
        auto& image = object.AddComponent<rt::Image>();
        image.SetSprite(engine->GetResources().LoadSprite("UI/Common/white", size));
        image.SetColor(colour);
        return object;
    }
    // One frame of 1/60 s as the window's loop runs it; true when it was drawn.
    bool Frame() {
        engine->RunFrame(1.0 / 60, true);
        return frames->LastFrameDrawn();
    }
    // After a frame that was not drawn, the window shows what drawing the scene whole shows.
    void ExpectTheWindowShowsTheScene() {
        const rt::Picture shown = backend->Capture();
        frames->RedrawNextFrame();
        engine->Draw();
        ASSERT_FALSE(shown.rgba.empty());
        EXPECT_TRUE(shown.rgba == backend->Capture().rgba);
    }
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void PushMouse(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = kWidth / 2;  // the button sits in the middle
        event.button.y = kHeight / 2;
        Push(event);
    }
    static void PushWindow(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        Push(event);
    }

    std::unique_ptr<rt::SdlWindowBackend> backend;
    rt::UnchangedFrameSkipper* frames = nullptr;
    std::unique_ptr<rt::Engine> engine;
    rt::GameObject* box = nullptr;
    int clicks = 0;
};

TEST_F(SdlWindowBackendTest, AMoveIsDrawnEveryFrameAndAStillScreenIsNotDrawnAgain) {
    ASSERT_TRUE(Frame());
    EXPECT_FALSE(Frame());
    EXPECT_FALSE(Frame());
    ExpectTheWindowShowsTheScene();

    rt::DOAnchorPos(box->Transform(), {400, 0}, 0.5f);
    int drawn = 0;
    for (int i = 0; i < 30; ++i) drawn += Frame();
    EXPECT_EQ(drawn, 30);
    // The last step lands on the end; from then on the screen stands still.
    Frame();
    EXPECT_FALSE(Frame());
    EXPECT_EQ(box->Transform().AnchoredPosition(), (rt::Vec2{400, 0}));
    ExpectTheWindowShowsTheScene();
}

TEST_F(SdlWindowBackendTest, AClickReactsInTheFrameOfItsReleaseAndThatFrameIsDrawn) {
    Frame();
    ASSERT_FALSE(Frame());
    PushMouse(SDL_MOUSEBUTTONDOWN);
    Frame();
    PushMouse(SDL_MOUSEBUTTONUP);
    EXPECT_TRUE(Frame());
    EXPECT_EQ(clicks, 1);
    // The button's tint eases back from pressed, then the screen stands still.
    int frame = 0;
    while (Frame() && frame < 30) ++frame;
    EXPECT_LT(frame, 30);
    ExpectTheWindowShowsTheScene();
}

TEST_F(SdlWindowBackendTest, AnUncoveredWindowIsDrawnAgainAndAMinimisedOneNotAtAll) {
    Frame();
    ASSERT_FALSE(Frame());
    PushWindow(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());

    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    rt::DOAnchorPos(box->Transform(), {400, 0}, 0.2f);
    int drawn = 0;
    for (int i = 0; i < 20; ++i) drawn += Frame();
    EXPECT_EQ(drawn, 0);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
    ExpectTheWindowShowsTheScene();
}

}  // namespace
