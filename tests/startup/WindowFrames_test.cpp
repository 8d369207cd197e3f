// The start-up in a window (on SDL's dummy display, at a quarter of the reference size): the
// window skips the frames that would show what it already shows, and every frame it skips
// looks exactly as drawing the scene whole would.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "lobby/GameBoot.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/Engine.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Scene.h"
#include "runtime/sdl/SdlWindowBackend.h"
#include "support/StartupFixture.h"

namespace {

using testsupport::StartupTest;

TEST_F(StartupTest, InAWindowTheStartUpSkipsOnlyFramesThatLookLikeTheOneOnScreen) {
    rt::Data().path = dataDir;
    rt::Prefs().Open(dataDir / "Preferences.json");
    // Named here: the test list's environment does not reach every test.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string whyNot;
    auto backend = rt::SdlWindowBackend::Open("test", &whyNot, 334, 188);
    ASSERT_TRUE(backend) << whyNot;
    auto* frames = dynamic_cast<rt::UnchangedFrameSkipper*>(backend->Renderer());
    ASSERT_TRUE(frames);
    rt::Engine engine(*backend, std::filesystem::path(BINGO_SOURCE_DIR) / "assets");
    bingo::BootGame(engine);

    // Six seconds: the logo's intro, the bar, the gate sliding in, then the gate standing by.
    int drawn = 0, drawnAtTheGate = 0, skipped = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        engine.RunFrame(1.0 / 60, true);
        const bool atTheGate =
            engine.GetScene().Find("WelcomeUI(Clone)") != nullptr && frame >= 4 * 60;
        if (frames->LastFrameDrawn()) {
            ++drawn;
            drawnAtTheGate += atTheGate;
            continue;
        }
        ++skipped;
        const rt::Picture shown = backend->Capture();
        frames->RedrawNextFrame();
        engine.Draw();
        ASSERT_TRUE(shown.rgba == backend->Capture().rgba) << "frame " << frame;
    }
    EXPECT_GT(drawn, 60) << "what moves is drawn";
    EXPECT_GT(skipped, 3 * 60) << "what stands still is not";
    // In the last two seconds the caption beneath the gate grew a dot a second; nothing else
    // moved there.
    EXPECT_GE(drawnAtTheGate, 1);
    EXPECT_LE(drawnAtTheGate, 6);
    engine.Shutdown();
}

}  // namespace
