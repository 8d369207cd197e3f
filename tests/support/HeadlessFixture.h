// A headless runner on a scene the test builds itself, in a temporary data folder with the
// preference store opened in it; script output, errors and log lines are kept for checks.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/headless/HeadlessRunner.h"
#include "support/ResetTest.h"

namespace headlesstest {

class HeadlessFixture : public testsupport::ResetTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the runner on the fixture's asset folder with the test's own boot.
    rt::HeadlessRunner& Start(rt::HeadlessRunner::BootFunction boot = {},
                              rt::HeadlessRunner::DumpFunction dump = {});
    // Plays a script named "script.txt"; keeps what it printed in out_ and err_.
    int RunScript(const std::string& text);
    bool Logged(const std::string& text) const;
    std::filesystem::path PrefsFile() const { return dir_ / "Preferences.json"; }

    std::filesystem::path dir_;        // the data folder
    std::filesystem::path assetRoot_;  // dir_/assets
    std::unique_ptr<rt::HeadlessRunner> runner_;
    std::string out_, err_;
    std::vector<std::string> log_;
};

// A canvas root spanning the 1334 x 750 reference screen, so that its world space is canvas
// space (origin at the lower-left corner).
rt::GameObject& MakeCanvas(rt::Engine& engine);
// A centred box of the given size at `offset` from its parent's centre.
rt::GameObject& AddBox(rt::GameObject& parent, const std::string& name, rt::Vec2 offset,
                       rt::Vec2 size = {100, 100});

// Writes a file, creating its folder.
void WriteFile(const std::filesystem::path& file, const std::string& bytes);
// A PCM WAV file's bytes: `seconds` of silence.
std::string MakeWav(int rate, int channels, double seconds);

}  // namespace headlesstest
