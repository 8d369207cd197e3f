// The tutorial on a small scene of the test's own: a root canvas of 1334 x 750 under which the
// test places buttons, the guide files in a temporary asset folder, the preference store on a
// file in a temporary data folder, and log lines kept. Restart() is a new run on the same
// folders.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Button.h"
#include "shell/guide/GuideManager.h"
#include "support/NullBackend.h"
#include "support/ResetTest.h"

namespace guidetest {

class GuideFixture : public testsupport::ResetTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes GuideFile/NAME.txt in the asset folder.
    void WriteGuideFile(const std::string& name, const std::string& text);
    // A new engine on the folders, with the root canvas and the guide manager (not yet Init).
    void StartRun();
    // Ends the run as the game does (preferences saved) and starts the next one.
    void Restart();

    // A button of 120 x 60 at a position from the canvas centre; its clicks are counted.
    rt::GameObject& AddButton(const std::string& path, rt::Vec2 position = {});
    int Clicks(const std::string& path) const;
    // A tap at the object's centre, through the event system.
    void TapOn(rt::GameObject& object);
    void TapAt(rt::Vec2 canvasPoint);
    void Run(double seconds);
    bool Logged(const std::string& text) const;
    std::string StoredProgress() const;
    rt::GameObject* Mask() const;
    bool MaskShown() const;

    bingo::GuideManager& guide() { return *bingo::GuideManager::Instance(); }
    rt::Scene& scene() { return engine->GetScene(); }

    std::filesystem::path assets;
    std::filesystem::path dataDir;
    testsupport::NullBackend backend;
    std::unique_ptr<rt::Engine> engine;
    rt::GameObject* canvas = nullptr;
    std::vector<std::string> logLines;
    std::vector<std::pair<std::string, std::shared_ptr<int>>> clicks;
};

}  // namespace guidetest
