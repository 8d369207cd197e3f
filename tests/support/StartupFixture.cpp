/*
 * Runs the whole game headless on a folder that belongs to one test. Steps taken before a launch
 * write preferences into that folder, and Launch opens the same Preferences.json, which is how the
 * answers of an earlier run reach the new one. Stepping, the panel list and screenshots go through
 * the runner, so they need a successful launch first.
 */
#include "support/StartupFixture.h"

#include <unistd.h>

#include <fstream>

#include "lobby/GameBoot.h"
#include "platform/sandbox/SandboxAdConsentFile.h"
#include "runtime/core/Clock.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/Engine.h"
#include "runtime/core/PrefStore.h"
#include "shell/guide/GuideManager.h"

namespace testsupport {

void StartupTest::SetUp() {
    ResetTest::SetUp();
    dataDir = std::filesystem::temp_directory_path() /
              ("bingo-startup-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, so a folder left by a crashed run may already have this name.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    // The player answered the ad network's consent form in an earlier run, so no form covers
    // the game; a test of the form removes the answer.
    std::ofstream(dataDir / bingo::SandboxAdConsentFile::kFileName)
        << bingo::SandboxAdConsentFile::Serialize(true);
}

void StartupTest::TearDown() {
    // The runner is null when the test never launched or has quit by itself. Quitting comes before
    // the folder is deleted, since preferences are saved on the way out.
    if (runner) Quit();
    std::filesystem::remove_all(dataDir);
    ResetTest::TearDown();
}

void StartupTest::AcceptTermsBeforeLaunch() {
    rt::Data().path = dataDir;
    rt::Prefs().Open(dataDir / "Preferences.json");
    rt::Prefs().SetInt("isAcceptPrivateKey", 1);
    // The next step opens the file again, so the value has to be on disk by then.
    rt::Prefs().Save();
}

void StartupTest::FinishTutorialBeforeLaunch() {
    rt::Data().path = dataDir;
    rt::Prefs().Open(dataDir / "Preferences.json");
    rt::Prefs().SetString(bingo::GuideManager::kProgressKey, "GuideStep2,0,True");
    rt::Prefs().Save();
}

void StartupTest::Launch() {
    rt::Data().path = dataDir;
    rt::Prefs().Open(dataDir / "Preferences.json");
    rt::HeadlessRunner::Options options;
    options.assetRoot = std::filesystem::path(BINGO_SOURCE_DIR) / "assets";
    options.boot = bingo::BootGame;
    options.dump = bingo::DumpState;
    std::string whyNot;
    runner = rt::HeadlessRunner::Create(std::move(options), &whyNot);
    ASSERT_NE(runner, nullptr) << whyNot;
}

void StartupTest::LaunchToLobby() {
    AcceptTermsBeforeLaunch();
    FinishTutorialBeforeLaunch();
    Launch();
    ASSERT_TRUE(RunUntil([this] { return Panels() == std::vector<std::string>{"Lobby"}; }, 8.0));
}

void StartupTest::Quit() {
    runner->Shutdown();
    runner.reset();
    rt::Registry::Global().Reset();
}

bool StartupTest::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The limit counts game time, not wall time. The condition is checked before the clock, so one
    // that already holds succeeds without a step, and one that comes true on the last frame still
    // counts.
    const double until = GameTime() + maxSeconds;
    while (!condition()) {
        if (GameTime() >= until) return false;
        runner->Step();
    }
    return true;
}

double StartupTest::GameTime() const {
    return rt::GetClock().Time();
}

std::vector<std::string> StartupTest::Panels() const {
    return runner->Dump()["panels"].get<std::vector<std::string>>();
}

std::filesystem::path StartupTest::Shot(const std::string& name) {
    const std::filesystem::path file =
        std::filesystem::path(BINGO_BINARY_DIR) / "shots" / (name + ".png");
    std::string whyNot;
    EXPECT_TRUE(runner->Screenshot(file, &whyNot)) << whyNot;
    return file;
}

}  // namespace testsupport
