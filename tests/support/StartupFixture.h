// Runs the real game headless on a fresh data folder, as `bingo --headless` does.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "runtime/headless/HeadlessRunner.h"
#include "support/ResetTest.h"

namespace testsupport {

class StartupTest : public ResetTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A player who accepted the terms in an earlier run.
    void AcceptTermsBeforeLaunch();
    // A player who went through the tutorial in an earlier run.
    void FinishTutorialBeforeLaunch();
    // Starts the game on the data folder (a second call is a second run on the same folder).
    void Launch();
    // A returning player's start (terms accepted, tutorial done), as far as the lobby.
    void LaunchToLobby();
    // Ends the run in order (quit handlers, preferences saved) and forgets every instance.
    void Quit();
    // Steps frames until the condition holds; false when `maxSeconds` of game time pass first.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);
    double GameTime() const;
    std::vector<std::string> Panels() const;
    // Writes a screenshot to the build folder's "shots" for a look; returns the file.
    std::filesystem::path Shot(const std::string& name);

    std::filesystem::path dataDir;
    std::unique_ptr<rt::HeadlessRunner> runner;
};

}  // namespace testsupport
