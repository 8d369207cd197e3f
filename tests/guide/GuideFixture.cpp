/*
 * Builds a small scene around the guide manager and plays it frame by frame at 60 frames a second.
 * StartRun sets the data folder, log sink and preferences before it creates the engine, then adds
 * the canvas and the manager; Restart saves, tears down and goes through StartRun again on the
 * same folders. Log lines pile up across runs, while the click counters start afresh with each
 * one.
 */
#include "guide/GuideFixture.h"

#include <cstdlib>
#include <fstream>

#include "runtime/core/AtomicFile.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "shell/guide/GuideMaskTemplate.h"

namespace guidetest {
namespace {

std::filesystem::path MakeTempFolder(const char* name) {
    std::string pattern = (std::filesystem::temp_directory_path() / name).string() + "-XXXXXX";
    // mkdtemp writes the unique ending over the X's in place, so it needs the string's own buffer.
    // On failure the path is empty, which SetUp checks for.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

void GuideFixture::SetUp() {
    ResetTest::SetUp();
    assets = MakeTempFolder("bingo-guide-assets");
    dataDir = MakeTempFolder("bingo-guide-data");
    // An empty path would turn the folders below into paths relative to the working directory.
    ASSERT_FALSE(assets.empty());
    ASSERT_FALSE(dataDir.empty());
    std::filesystem::create_directories(assets / "GuideFile");
    StartRun();
}

void GuideFixture::TearDown() {
    // The engine goes first, while its folders still exist. The error_code form of remove_all
    // reports a failed delete instead of throwing, so cleaning up cannot fail a test.
    engine.reset();
    ResetTest::TearDown();
    std::error_code error;
    std::filesystem::remove_all(assets, error);
    std::filesystem::remove_all(dataDir, error);
}

void GuideFixture::StartRun() {
    rt::Data().path = dataDir;
    rt::Log::SetSink([this](rt::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    rt::AtomicFile::Instance().SetSyncToDisk(false);
    rt::Prefs().Open(dataDir / "Preferences.json");
    engine = std::make_unique<rt::Engine>(backend, assets);
    // The templates belong to the engine, so each run has to register them again.
    bingo::RegisterGuideTemplates(engine->GetTemplates());
    canvas = &scene().CreateObject("Canvas");
    canvas->AddComponent<rt::Canvas>();
    // The centre is half the size, which puts the canvas's corner at the origin.
    canvas->Transform().SetCentered({1334, 750}, {667, 375});
    scene().CreateObject("GuideManager").AddComponent<bingo::GuideManager>();
    clicks.clear();
    Run(1.0 / 60);
}

void GuideFixture::Restart() {
    // Saved before anything is torn down, because StartRun reads the same preferences file again.
    rt::Prefs().Save();
    engine.reset();
    rt::Registry::Global().Reset();
    StartRun();
}

void GuideFixture::WriteGuideFile(const std::string& name, const std::string& text) {
    std::ofstream(assets / "GuideFile" / (name + ".txt"), std::ios::binary) << text;
}

rt::GameObject& GuideFixture::AddButton(const std::string& path, rt::Vec2 position) {
    // "A/B/C" becomes a button C under the existing object A/B; a path without a slash goes right
    // under the canvas. Parents are not created here, so add them first.
    const size_t slash = path.rfind('/');
    rt::GameObject* parent = canvas;
    if (slash != std::string::npos) {
        parent = canvas->Find(path.substr(0, slash));
        EXPECT_NE(parent, nullptr) << path;
    }
    rt::GameObject& button =
        scene().CreateObject(slash == std::string::npos ? path : path.substr(slash + 1), parent);
    button.Transform().SetCentered({120, 60}, position);
    button.AddComponent<rt::Image>();
    // The listener and the clicks list share the counter, so Clicks still answers after the button
    // is destroyed.
    auto count = std::make_shared<int>(0);
    button.AddComponent<rt::Button>().onClick.AddListener([count] { ++*count; });
    clicks.emplace_back(path, count);
    return button;
}

int GuideFixture::Clicks(const std::string& path) const {
    for (const auto& [name, count] : clicks) {
        if (name == path) return *count;
    }
    // -1 means no button was added under this path in the current run, as opposed to 0 for one
    // never clicked. For a path added twice, the first button's count is returned.
    return -1;
}

void GuideFixture::TapOn(rt::GameObject& object) {
    TapAt(engine->Events().CanvasCenterOf(object));
}

void GuideFixture::TapAt(rt::Vec2 point) {
    // Press and release go into separate frames, so a tap moves the game on by two frames.
    engine->Input().pointer.push_back({rt::PointerEvent::Type::Down, point, 0});
    Run(1.0 / 60);
    engine->Input().pointer.push_back({rt::PointerEvent::Type::Up, point, 0});
    Run(1.0 / 60);
}

void GuideFixture::Run(double seconds) {
    // Rounded to the nearest frame and at least one: 0.5 s is 30 frames, and 0.001 s still runs 1.
    const int frames = std::max(1, static_cast<int>(seconds * 60 + 0.5));
    for (int i = 0; i < frames; ++i) engine->RunFrame(1.0 / 60, false);
}

bool GuideFixture::Logged(const std::string& text) const {
    for (const auto& line : logLines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

std::string GuideFixture::StoredProgress() const {
    // The fallback tells a key that was never stored from one that holds an empty string.
    return rt::Prefs().GetString(bingo::GuideManager::kProgressKey, "(none)");
}

rt::GameObject* GuideFixture::Mask() const {
    return canvas->Find(bingo::GuideManager::kMaskName);
}

bool GuideFixture::MaskShown() const {
    const rt::GameObject* mask = Mask();
    // False both when no mask has been created and when it exists but is switched off.
    return mask && mask->ActiveSelf();
}

}  // namespace guidetest
