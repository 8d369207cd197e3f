/*
 * Turns canvas points, whose y grows upward, into screen pixels, whose y grows downward, and hands
 * them to the runner the base fixture's Start sets up. A test calls Start before its gestures,
 * since they go through runner_.
 */
#include "widgets/WidgetFixture.h"

#include "runtime/ui/Image.h"

namespace widgettest {
namespace {

constexpr float kScreenHeight = 750;

// Only y is flipped: the canvas point (100, 700) becomes the pixel (100, 50).
rt::Vec2 Pixel(rt::Vec2 canvas) {
    return {canvas.x, kScreenHeight - canvas.y};
}

}  // namespace

void WidgetTest::Start(const std::function<void(rt::GameObject& canvas)>& build) {
    HeadlessFixture::Start(
        [build](rt::Engine& engine) { build(headlesstest::MakeCanvas(engine)); });
    // A failed ASSERT returns from this function, so Step is not called on a null runner_.
    ASSERT_NE(runner_, nullptr);
    runner_->Step();
}

void WidgetTest::Swipe(rt::Vec2 from, rt::Vec2 to) {
    std::string whyNot;
    ASSERT_TRUE(runner_->Swipe(Pixel(from), Pixel(to), &whyNot)) << whyNot;
}

void WidgetTest::Wheel(rt::Vec2 at, float notches) {
    std::string whyNot;
    ASSERT_TRUE(runner_->Wheel(Pixel(at), notches, &whyNot)) << whyNot;
}

void WidgetTest::Tap(rt::Vec2 at) {
    std::string whyNot;
    ASSERT_TRUE(runner_->TapAt(Pixel(at), &whyNot)) << whyNot;
}

rt::GameObject& AddTouchBox(rt::GameObject& parent, const std::string& name, rt::Vec2 offset,
                            rt::Vec2 size) {
    rt::GameObject& box = headlesstest::AddBox(parent, name, offset, size);
    box.AddComponent<rt::Image>().SetColor(rt::Color{1, 1, 1, 0});
    return box;
}

}  // namespace widgettest
