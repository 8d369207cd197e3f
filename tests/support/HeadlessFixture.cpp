/*
 * Gives a test a private temporary data folder, a log that can be searched and, on request, a
 * headless runner. SetUp must make the folder before the data path and the preference store can
 * point into it. Start then creates the runner that RunScript plays on, and TearDown takes
 * everything down in reverse. The free functions build small scenes and write input files for such
 * tests.
 */
#include "support/HeadlessFixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "runtime/core/DataFolder.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"

namespace headlesstest {

void HeadlessFixture::SetUp() {
    ResetTest::SetUp();
    // mkdtemp replaces the six X's in place, so the pattern has to be a writable string;
    // afterwards it holds the real folder name.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "bingo-headless-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    assetRoot_ = dir_ / "assets";
    std::filesystem::create_directories(assetRoot_);
    rt::Data().path = dir_;
    rt::Log::SetSink([this](rt::LogLevel, std::string_view line) { log_.emplace_back(line); });
    rt::Prefs().Open(PrefsFile());
}

void HeadlessFixture::TearDown() {
    // The runner goes first, while the registry and the data folder it was started on still exist.
    runner_.reset();
    ResetTest::TearDown();
    // With an error_code the removal reports a failure instead of throwing, and the result is
    // ignored: a leftover folder does not fail a test.
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
}

rt::HeadlessRunner& HeadlessFixture::Start(rt::HeadlessRunner::BootFunction boot,
                                           rt::HeadlessRunner::DumpFunction dump) {
    std::string whyNot;
    runner_ = rt::HeadlessRunner::Create({assetRoot_, std::move(boot), std::move(dump)}, &whyNot);
    EXPECT_TRUE(runner_) << whyNot;
    return *runner_;
}

// Needs a runner from Start. Each call replaces out_ and err_, so they hold the output of the last
// script alone.
int HeadlessFixture::RunScript(const std::string& text) {
    std::istringstream script(text);
    std::ostringstream out, err;
    const int status = runner_->RunScript(script, "script.txt", out, err);
    out_ = out.str();
    err_ = err.str();
    return status;
}

bool HeadlessFixture::Logged(const std::string& text) const {
    for (const auto& line : log_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

rt::GameObject& MakeCanvas(rt::Engine& engine) {
    rt::GameObject& canvas = engine.GetScene().CreateObject("Canvas");
    // The centre is half the size, so the lower-left corner falls on 667 - 1334/2 = 0 and 375 -
    // 750/2 = 0.
    canvas.Transform().SetCentered({1334, 750}, {667, 375});
    canvas.AddComponent<rt::Canvas>();
    return canvas;
}

rt::GameObject& AddBox(rt::GameObject& parent, const std::string& name, rt::Vec2 offset,
                       rt::Vec2 size) {
    rt::GameObject& box = parent.GetScene().CreateObject(name, &parent);
    box.Transform().SetCentered(size, offset);
    return box;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string MakeWav(int rate, int channels, double seconds) {
    // Writes the lowest byte first, as RIFF numbers are stored: le(0x1234, 2) gives the bytes 34
    // 12.
    auto le = [](uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
        return out;
    };
    const uint32_t blockAlign = static_cast<uint32_t>(channels) * 2;
    // The frame count is cut to a whole number before it is multiplied, so the data never ends
    // inside a frame. At rate 8000 with 2 channels, 0.5 seconds are 4000 frames of 4 bytes, 16000
    // bytes.
    const uint32_t dataSize = static_cast<uint32_t>(rate * seconds) * blockAlign;
    // The RIFF size leaves out its own 8-byte header: 36 is 4 for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header.
    return "RIFF" + le(36 + dataSize, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) +
           le(static_cast<uint32_t>(channels), 2) + le(static_cast<uint32_t>(rate), 4) +
           le(static_cast<uint32_t>(rate) * blockAlign, 4) + le(blockAlign, 2) + le(16, 2) +
           "data" + le(dataSize, 4) + std::string(dataSize, '\0');
}

}  // namespace headlesstest
