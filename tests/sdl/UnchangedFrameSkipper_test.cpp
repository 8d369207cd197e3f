#include "runtime/sdl/UnchangedFrameSkipper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using rt::Color;
using rt::Rect;
using rt::Vec2;
using rt::Vertex;

class Picture : public rt::Texture {
  public:
    int Width() const override { return 8; }
    int Height() const override { return 8; }
};

// Writes every call it is given as a line of text, so a test can see what reached the screen.
class CallLog : public rt::IRenderer {
  public:
    Vec2 CanvasSize() const override { return canvas; }
    void SetCanvasSize(Vec2 size) override { canvas = size; }
    Vec2 OutputSize() const override { return output; }
    void BeginFrame(Color clear) override { calls.push_back("begin " + Text(clear.r)); }
    void DrawGeometry(const rt::Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) override {
        std::ostringstream call;
        call << (texture ? "picture" : "plain");
        for (const Vertex& v : vertices) {
            call << ' ' << v.position.x << ',' << v.position.y << '/' << v.uv.x << '/' << v.color.a;
        }
        for (int i : indices) call << " i" << i;
        calls.push_back(call.str());
    }
    std::shared_ptr<rt::Texture> RenderText(const rt::Font&, int, std::string_view) override {
        return std::make_shared<Picture>();
    }
    Vec2 MeasureText(const rt::Font&, int, std::string_view) override { return {}; }
    void PushClip(Rect r) override { calls.push_back("clip " + Text(r.x) + " " + Text(r.width)); }
    void PopClip() override { calls.push_back("unclip"); }
    void EndFrame() override { calls.push_back("end"); }
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }

    static std::string Text(float value) { return std::to_string(static_cast<int>(value * 100)); }

    Vec2 canvas{1334, 750};
    Vec2 output{1334, 750};
    std::vector<std::string> calls;
};

// One frame as the UI would draw it: a plain quad, a clipped picture, and what the case adds.
struct Scene {
    Color clear = Color::Black();
    float x = 10;
    Color tint = Color::White();
    float u = 1;
    std::vector<int> indices{0, 1, 2, 0, 2, 3};
    Rect clip{0, 0, 500, 300};
    const rt::Texture* picture = nullptr;
    bool extraQuad = false;

    void DrawOn(rt::IRenderer& renderer) const {
        const std::vector<Vertex> quad{{{x, 0}, {0, 0}, tint},
                                       {{x + 50, 0}, {u, 0}, tint},
                                       {{x + 50, 50}, {u, 1}, tint},
                                       {{x, 50}, {0, 1}, tint}};
        renderer.BeginFrame(clear);
        renderer.DrawGeometry(nullptr, quad, indices);
        renderer.PushClip(clip);
        renderer.DrawGeometry(picture, quad, indices);
        renderer.PopClip();
        if (extraQuad) renderer.DrawGeometry(nullptr, quad, {});
        renderer.EndFrame();
    }
};

class UnchangedFrameSkipperTest : public ::testing::Test {
  protected:
    // Draws the scene through the skipper; true when it reached the screen.
    bool Frame(const Scene& scene) {
        screen.calls.clear();
        scene.DrawOn(skipper);
        EXPECT_EQ(skipper.LastFrameDrawn(), !screen.calls.empty());
        return skipper.LastFrameDrawn();
    }
    // What drawing the scene straight onto the screen gives.
    std::vector<std::string> Direct(const Scene& scene) {
        CallLog direct;
        scene.DrawOn(direct);
        return direct.calls;
    }

    std::shared_ptr<Picture> picture = std::make_shared<Picture>();
    CallLog screen;
    rt::UnchangedFrameSkipper skipper{screen};
};

TEST_F(UnchangedFrameSkipperTest, AFrameLikeTheOneOnScreenIsNotDrawnAndAChangedOneIsDrawnWhole) {
    Scene scene;
    scene.picture = picture.get();
    ASSERT_TRUE(Frame(scene));
    EXPECT_EQ(screen.calls, Direct(scene));
    EXPECT_FALSE(Frame(scene));
    EXPECT_FALSE(Frame(scene));

    scene.x = 11;
    ASSERT_TRUE(Frame(scene));
    EXPECT_EQ(screen.calls, Direct(scene));  // every call, in order, not just what changed
    EXPECT_FALSE(Frame(scene));
}

TEST_F(UnchangedFrameSkipperTest, AnyChangeToWhatIsDrawnOrWhereItLandsIsDrawn) {
    const auto other = std::make_shared<Picture>();
    const struct Case {
        const char* name;
        std::function<void(Scene&, CallLog&)> change;
    } cases[] = {
        {"a moved vertex", [](Scene& s, CallLog&) { s.x = 10.5f; }},
        {"a fade", [](Scene& s, CallLog&) { s.tint.a = 0.9f; }},
        {"a texture coordinate", [](Scene& s, CallLog&) { s.u = 0.5f; }},
        {"another picture", [&](Scene& s, CallLog&) { s.picture = other.get(); }},
        {"other triangles", [](Scene& s, CallLog&) { s.indices = {0, 1, 2, 0, 3, 2}; }},
        {"another clip", [](Scene& s, CallLog&) { s.clip.width = 400; }},
        {"one more drawing", [](Scene& s, CallLog&) { s.extraQuad = true; }},
        {"the clear colour", [](Scene& s, CallLog&) { s.clear = Color::White(); }},
        {"the canvas size",
         [](Scene&, CallLog& log) {
             log.canvas = {1000, 750};
         }},
        {"the window size",
         [](Scene&, CallLog& log) {
             log.output = {667, 375};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CallLog log;
        rt::UnchangedFrameSkipper fresh(log);
        Scene scene;
        scene.picture = picture.get();
        scene.DrawOn(fresh);
        scene.DrawOn(fresh);
        ASSERT_FALSE(fresh.LastFrameDrawn());
        c.change(scene, log);
        scene.DrawOn(fresh);
        EXPECT_TRUE(fresh.LastFrameDrawn());
    }
}

TEST_F(UnchangedFrameSkipperTest, ALostPictureIsDrawnAgainAndNothingIsDrawnWhileHeld) {
    Scene scene;
    ASSERT_TRUE(Frame(scene));
    skipper.RedrawNextFrame();  // the window was uncovered
    EXPECT_TRUE(Frame(scene));
    EXPECT_FALSE(Frame(scene));

    skipper.SetHeld(true);  // minimised
    scene.x = 20;
    EXPECT_FALSE(Frame(scene));
    EXPECT_FALSE(Frame(scene));
    skipper.SetHeld(false);
    ASSERT_TRUE(Frame(scene));
    EXPECT_EQ(screen.calls, Direct(scene));
    scene.x = 10;  // back to a frame that was once on screen, but is not now
    EXPECT_TRUE(Frame(scene));
}

TEST_F(UnchangedFrameSkipperTest, PicturesOnScreenAreHeldSoANewOneCannotPassForThem) {
    Scene scene;
    std::weak_ptr<Picture> shown = picture;
    scene.picture = picture.get();
    ASSERT_TRUE(Frame(scene));
    picture.reset();  // the game lets go: the screen still holds it
    EXPECT_FALSE(shown.expired());
    scene.picture = nullptr;
    ASSERT_TRUE(Frame(scene));
    EXPECT_TRUE(shown.expired());

    // A picture that no shared pointer owns cannot be held: its frames are always drawn.
    Picture unowned;
    scene.picture = &unowned;
    EXPECT_TRUE(Frame(scene));
    EXPECT_TRUE(Frame(scene));
}

}  // namespace
