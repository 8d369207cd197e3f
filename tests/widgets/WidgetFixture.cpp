#include "widgets/WidgetFixture.h"

#include <cstdlib>

#include "runtime/core/DataFolder.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"

namespace widgettest {
namespace {

constexpr float kScreenHeight = 750;

rt::Vec2 Pixel(rt::Vec2 canvas) {
    return {canvas.x, kScreenHeight - canvas.y};
}

}  // namespace

void WidgetTest::SetUp() {
    ResetTest::SetUp();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "bingo-widgets-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    rt::Data().path = dir;
    rt::Log::SetSink([this](rt::LogLevel, std::string_view line) { log.emplace_back(line); });
    rt::Prefs().Open(dir / "Preferences.json");
}

void WidgetTest::TearDown() {
    runner.reset();
    ResetTest::TearDown();
    std::error_code error;
    std::filesystem::remove_all(dir, error);
}

void WidgetTest::Start(const std::function<void(rt::GameObject& canvas)>& build) {
    rt::HeadlessRunner::Options options;
    options.assetRoot = std::filesystem::path(BINGO_SOURCE_DIR) / "assets";
    options.boot = [build](rt::Engine& engine) {
        rt::GameObject& canvas = engine.GetScene().CreateObject("Canvas");
        canvas.Transform().SetCentered({1334, 750}, {667, 375});
        canvas.AddComponent<rt::Canvas>();
        build(canvas);
    };
    std::string whyNot;
    runner = rt::HeadlessRunner::Create(std::move(options), &whyNot);
    ASSERT_NE(runner, nullptr) << whyNot;
    runner->Step();  // the widgets' first frame
}

void WidgetTest::Swipe(rt::Vec2 from, rt::Vec2 to) {
    std::string whyNot;
    ASSERT_TRUE(runner->Swipe(Pixel(from), Pixel(to), &whyNot)) << whyNot;
}

void WidgetTest::Wheel(rt::Vec2 at, float notches) {
    std::string whyNot;
    ASSERT_TRUE(runner->Wheel(Pixel(at), notches, &whyNot)) << whyNot;
}

void WidgetTest::Tap(rt::Vec2 at) {
    std::string whyNot;
    ASSERT_TRUE(runner->TapAt(Pixel(at), &whyNot)) << whyNot;
}

bool WidgetTest::Logged(const std::string& text) const {
    for (const std::string& line : log) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

rt::GameObject& AddTouchBox(rt::GameObject& parent, const std::string& name, rt::Vec2 offset,
                            rt::Vec2 size) {
    rt::GameObject& box = parent.GetScene().CreateObject(name, &parent);
    box.Transform().SetCentered(size, offset);
    box.AddComponent<rt::Image>().SetColor(rt::Color{1, 1, 1, 0});
    return box;
}

}  // namespace widgettest
