/*
 * Renders frames with the SDL renderer of a headless backend and checks single pixels of the
 * captured picture. A test loads textures or fonts through the backend's loader, draws quads
 * between BeginFrame and EndFrame, and then calls Capture. Two coordinate systems meet here:
 * canvas y grows upwards while picture y grows downwards, so with a 750 high output a canvas
 * height of 150 is picture row 600. Expected colours are worked out by hand from tint, alpha and
 * background.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/headless/HeadlessBackend.h"
#include "runtime/sdl/SdlFont.h"
#include "runtime/sdl/SdlRenderer.h"
#include "runtime/sdl/SdlTexture.h"
#include "support/HeadlessFixture.h"

namespace headlesstest {
namespace {

using rt::Color;
using rt::Vec2;

const Color kBlue{0, 0, 1, 1};

class SdlRendererTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        std::string whyNot;
        // On failure Create returns null and puts the reason into whyNot, which then becomes the
        // assertion's message.
        backend_ = rt::HeadlessBackend::Create(&whyNot);
        ASSERT_TRUE(backend_) << whyNot;
        // The backend hands out its general renderer type; the cast reaches the SDL class, whose
        // Capture and canvas mapping the tests use. The backend keeps ownership.
        renderer_ = dynamic_cast<rt::SdlRenderer*>(backend_->Renderer());
        ASSERT_TRUE(renderer_);
    }
    void TearDown() override {
        // Released before the base fixture tears down; left to the destructor it would outlive
        // that step. renderer_ dangles from here on and must not be used.
        backend_.reset();
        HeadlessFixture::TearDown();
    }
    // A quad over a canvas rectangle, tinted, with the whole texture on it.
    void Quad(rt::Rect r, Color tint, const rt::Texture* texture = nullptr) {
        // Corners run from the lower left through lower right and upper right to upper left.
        // Texture v grows downwards, so the lower corners carry v = 1 and the picture stands
        // upright on the y-up canvas.
        const std::vector<rt::Vertex> v = {{{r.x, r.y}, {0, 1}, tint},
                                           {{r.x + r.width, r.y}, {1, 1}, tint},
                                           {{r.x + r.width, r.y + r.height}, {1, 0}, tint},
                                           {{r.x, r.y + r.height}, {0, 0}, tint}};
        // Two triangles that share the diagonal from corner 0 to corner 2.
        const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
        renderer_->DrawGeometry(texture, v, indices);
    }
    // The tolerance of 0.02 is about five steps of an 8-bit channel, enough for rounding in
    // blending but far less than the differences the tests look for.
    static void ExpectColour(const Color& actual, const Color& expected) {
        EXPECT_NEAR(actual.r, expected.r, 0.02);
        EXPECT_NEAR(actual.g, expected.g, 0.02);
        EXPECT_NEAR(actual.b, expected.b, 0.02);
        EXPECT_NEAR(actual.a, expected.a, 0.02);
    }
    std::unique_ptr<rt::HeadlessBackend> backend_;
    rt::SdlRenderer* renderer_ = nullptr;
};

TEST_F(SdlRendererTest, ANarrowerCanvasIsCentredBetweenBlackBars) {
    // Both heights are 750, so the scale is 1 and the spare width is split evenly: (1334 - 1000) /
    // 2 = 167 pixels a side. Canvas x 1000 therefore lands on pixel 167 + 1000 = 1167.
    renderer_->SetCanvasSize({1000, 750});
    EXPECT_EQ(renderer_->OutputSize(), (Vec2{1334, 750}));
    EXPECT_EQ(renderer_->PixelToCanvas({167, 0}), (Vec2{0, 750}));
    EXPECT_EQ(renderer_->CanvasToPixel({1000, 0}), (Vec2{1167, 750}));

    renderer_->BeginFrame(kBlue);
    // Spans x -500 to 1500, so it would paint over both bars if drawing were not limited to the
    // canvas.
    Quad({-500, 0, 2000, 375}, Color::White());  // the lower half, spilling over both sides
    renderer_->EndFrame();
    const rt::Picture shot = renderer_->Capture();
    ExpectColour(shot.At(100, 600), Color::Black());   // left bar stays black
    ExpectColour(shot.At(1250, 600), Color::Black());  // right bar
    ExpectColour(shot.At(667, 600), Color::White());   // canvas y grows upwards
    ExpectColour(shot.At(667, 100), kBlue);            // the clear colour above
}

TEST_F(SdlRendererTest, ClipsNestAndAnEmptyClipDrawsNothing) {
    renderer_->BeginFrame(Color::Black());
    renderer_->PushClip({0, 0, 667, 750});
    renderer_->PushClip({300, 0, 1000, 750});  // intersects to x 300..667
    Quad({0, 0, 1334, 750}, Color::White());
    // Back to the outer clip, x 0 to 667. The next clip shares no area with it, and that empty
    // result must not be taken for "no clip", or the red quad would cover the picture.
    renderer_->PopClip();
    renderer_->PushClip({2000, 0, 10, 10});  // nothing of it is on the canvas
    Quad({0, 0, 1334, 750}, Color::Red());
    renderer_->PopClip();
    renderer_->PopClip();
    renderer_->EndFrame();
    const rt::Picture shot = renderer_->Capture();
    // One probe left of the intersection, one inside it and one right of it; red must show in none
    // of them.
    ExpectColour(shot.At(200, 375), Color::Black());
    ExpectColour(shot.At(400, 375), Color::White());
    ExpectColour(shot.At(900, 375), Color::Black());
}

TEST_F(SdlRendererTest, SvgIsRasterisedAtTheSizeAskedForAndBlendsWithItsAlpha) {
    WriteFile(assetRoot_ / "half.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
              "<rect width='10' height='10' fill='#ff0000' fill-opacity='0.5'/></svg>");
    // An explicit size wins over the file's own 10 x 10, even with another aspect ratio; an empty
    // size keeps the file's own.
    auto sized = backend_->Loader().LoadTexture(assetRoot_ / "half.svg", {200, 100});
    auto own = backend_->Loader().LoadTexture(assetRoot_ / "half.svg", {});
    ASSERT_TRUE(sized && own);
    EXPECT_EQ(sized->Width(), 200);
    EXPECT_EQ(sized->Height(), 100);
    EXPECT_EQ(own->Width(), 10);

    renderer_->BeginFrame(Color::White());
    Quad({100, 100, 200, 100}, Color::White(), sized.get());
    // The tint multiplies the texel: red (1, 0, 0) times (0, 0, 1) is black, and alpha 0.5 * 0.5
    // is 0.25. Over white that leaves 0.75 in each colour channel.
    Quad({400, 100, 200, 100}, {0, 0, 1, 0.5f}, sized.get());  // tinted and half faded
    renderer_->EndFrame();
    const rt::Picture shot = renderer_->Capture();
    // Row 600 is canvas y 150, inside both quads. Half red over white gives (1, 0.5, 0.5).
    ExpectColour(shot.At(200, 600), {1, 0.5f, 0.5f, 1});
    ExpectColour(shot.At(500, 600), {0.75f, 0.75f, 0.75f, 1});  // black at a quarter
}

TEST_F(SdlRendererTest, OpaquePicturesAreCopiedAndFullScreenOnesHideTheClear) {
    WriteFile(assetRoot_ / "green.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
              "<rect width='10' height='10' fill='#00ff00'/></svg>");
    WriteFile(assetRoot_ / "dot.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
              "<circle cx='5' cy='5' r='3' fill='#00ff00'/></svg>");
    auto green = backend_->Loader().LoadTexture(assetRoot_ / "green.svg", {1334, 750});
    auto dot = backend_->Loader().LoadTexture(assetRoot_ / "dot.svg", {1334, 750});
    ASSERT_TRUE(green && dot);
    // The green rectangle fills its picture, while the circle leaves transparent corners. The flag
    // has to tell them apart, since a plain copy of the dot would lose the clear colour behind it.
    EXPECT_TRUE(dynamic_cast<const rt::SdlTexture&>(*green).Opaque());
    EXPECT_FALSE(dynamic_cast<const rt::SdlTexture&>(*dot).Opaque());

    // One quad filling the canvas, with the conditions that decide whether it may hide the clear:
    // tint, fade, transparency in the picture and a canvas narrower than the output.
    struct Case {
        const char* what;
        Vec2 canvas;
        const rt::Texture* picture;
        Color tint;
        Vec2 probe;  // output pixel
        Color expected;
    };
    // Half-faded green over white is (0.5, 1, 0.5). Pixel x 50 in the last case lies in the left
    // bar, which is 167 wide.
    const Case cases[] = {
        {"covering and plain", {1334, 750}, green.get(), Color::White(), {667, 375}, {0, 1, 0, 1}},
        {"tinted", {1334, 750}, green.get(), {1, 0.5f, 1, 1}, {5, 5}, {0, 0.5f, 0, 1}},
        {"faded over the clear",
         {1334, 750},
         green.get(),
         {1, 1, 1, 0.5f},
         {667, 375},
         {0.5f, 1, 0.5f, 1}},
        {"transparent corners show the clear",
         {1334, 750},
         dot.get(),
         Color::White(),
         {5, 5},
         Color::White()},
        {"letterbox bars stay black",
         {1000, 750},
         green.get(),
         Color::White(),
         {50, 375},
         Color::Black()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer_->SetCanvasSize(c.canvas);
        // White differs from the green picture and from the black bars, so a wrongly skipped or
        // misplaced clear shows up in the probe.
        renderer_->BeginFrame(Color::White());
        Quad({0, 0, c.canvas.x, c.canvas.y}, c.tint, c.picture);
        renderer_->EndFrame();
        const rt::Picture shot = renderer_->Capture();
        ExpectColour(shot.At(static_cast<int>(c.probe.x), static_cast<int>(c.probe.y)), c.expected);
    }

    // A frame with nothing drawn is still cleared.
    renderer_->BeginFrame(kBlue);
    renderer_->EndFrame();
    // The canvas is still 1000 wide from the last case; pixel 667 lies inside it, between 167 and
    // 1167.
    ExpectColour(renderer_->Capture().At(667, 375), kBlue);
}

// A quad from canvas corners with the texture's corners given per vertex (y-up corner order:
// lower-left, lower-right, upper-right, upper-left).
void QuadWithUv(rt::SdlRenderer& renderer, const rt::Texture& texture, rt::Rect r,
                const std::array<Vec2, 4>& uv) {
    // White vertices leave the texture's colours unchanged, so what a probe reads depends on the
    // uv corners alone.
    const std::vector<rt::Vertex> v = {{{r.x, r.y}, uv[0], Color::White()},
                                       {{r.x + r.width, r.y}, uv[1], Color::White()},
                                       {{r.x + r.width, r.y + r.height}, uv[2], Color::White()},
                                       {{r.x, r.y + r.height}, uv[3], Color::White()}};
    const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
    renderer.DrawGeometry(&texture, v, indices);
}

// The software renderer once crashed on large textured triangles from large textures; whole
// screen pictures are the common case (backgrounds).
TEST_F(SdlRendererTest, ScreenSizedPicturesDrawStraightFlippedAndTurned) {
    // Exactly as large as the output, so straight drawing maps one texel to one pixel, with the
    // colour edge at x 667.
    WriteFile(assetRoot_ / "halves.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='1334' height='750'>"
              "<rect width='667' height='750' fill='#ff0000'/>"
              "<rect x='667' width='667' height='750' fill='#0000ff'/></svg>");
    auto picture = backend_->Loader().LoadTexture(assetRoot_ / "halves.svg", {});
    ASSERT_TRUE(picture);
    const rt::Rect screen{0, 0, 1334, 750};
    // The uv corners follow QuadWithUv's order. In "turned" both lower corners have u = 0, the red
    // side, and both upper ones u = 1, the blue side; first then means the top, where picture rows
    // are small.
    struct Case {
        const char* name;
        std::array<Vec2, 4> uv;
        bool acrossTheScreen;  // the halves lie left and right (else below and above)
        Color first, second;   // left and right, or top and bottom
    } cases[] = {
        {"straight", {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}, true, Color::Red(), kBlue},
        {"mirrored", {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}}, true, kBlue, Color::Red()},
        // Picture x runs up the screen: the red half lies below, the blue half above.
        {"turned", {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}, false, kBlue, Color::Red()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer_->BeginFrame(Color::Black());
        QuadWithUv(*renderer_, *picture, screen, c.uv);
        renderer_->EndFrame();
        const rt::Picture shot = renderer_->Capture();
        if (c.acrossTheScreen) {
            ExpectColour(shot.At(100, 375), c.first);
            ExpectColour(shot.At(1234, 375), c.second);
        } else {
            ExpectColour(shot.At(667, 50), c.first);
            ExpectColour(shot.At(667, 700), c.second);
        }
    }
}

TEST_F(SdlRendererTest, TextIsWhiteOnClearAndMeasuresAsItRenders) {
    auto font = backend_->Loader().LoadFont(std::filesystem::path(BINGO_SOURCE_DIR) /
                                            "assets/fonts/Body.ttf");
    ASSERT_TRUE(font);
    const Vec2 measured = renderer_->MeasureText(*font, 40, "Bingo!");
    auto text = renderer_->RenderText(*font, 40, "Bingo!");
    ASSERT_TRUE(text);
    EXPECT_GT(measured.x, 60);
    // Layout relies on this: the texture must be as large as MeasureText promised, or text drawn
    // into its measured box would be stretched.
    EXPECT_EQ(text->Width(), static_cast<int>(measured.x));
    EXPECT_EQ(text->Height(), static_cast<int>(measured.y));
    // Empty text yields no texture, so callers have to expect null.
    EXPECT_EQ(renderer_->RenderText(*font, 40, ""), nullptr);

    renderer_->BeginFrame(Color::Black());
    // Placed at the canvas origin, which puts the text in the lowest rows of the picture, from 750
    // minus its height down to 750.
    Quad({0, 0, measured.x, measured.y}, Color::Yellow(), text.get());
    renderer_->EndFrame();
    const rt::Picture shot = renderer_->Capture();
    int tinted = 0;
    for (int x = 0; x < static_cast<int>(measured.x); ++x) {
        for (int y = 750 - static_cast<int>(measured.y); y < 750; ++y) {
            const Color c = shot.At(x, y);
            // Adds 1 for each clearly yellow pixel. Glyphs are rendered white, so the tint alone
            // gives the colour; darker edge pixels fail the thresholds.
            tinted += c.r > 0.9f && c.g > 0.85f && c.b < 0.1f;
        }
    }
    EXPECT_GT(tinted, 50);

    // Faded text keeps its fade.
    renderer_->BeginFrame(Color::Black());
    Quad({0, 0, measured.x, measured.y}, {1, 1, 1, 0.5f}, text.get());
    renderer_->EndFrame();
    const rt::Picture faded = renderer_->Capture();
    // The maximum finds a fully covered glyph pixel, as edges are dimmer. White at alpha 0.5 over
    // black gives 0.5; a lost fade would give 1.
    float brightest = 0;
    for (int x = 0; x < static_cast<int>(measured.x); ++x) {
        for (int y = 750 - static_cast<int>(measured.y); y < 750; ++y) {
            brightest = std::max(brightest, faded.At(x, y).r);
        }
    }
    EXPECT_NEAR(brightest, 0.5f, 0.02f);
}

TEST_F(SdlRendererTest, UnreadablePicturesAndFontsAreRefusedWithALogLine) {
    WriteFile(assetRoot_ / "bad.png", "not a png");
    WriteFile(assetRoot_ / "bad.ttf", "not a font");
    // The suffix fits but the content does not: loading returns null and logs the file name.
    EXPECT_EQ(backend_->Loader().LoadTexture(assetRoot_ / "bad.png", {}), nullptr);
    EXPECT_EQ(backend_->Loader().LoadFont(assetRoot_ / "bad.ttf"), nullptr);
    EXPECT_TRUE(Logged("bad.png"));
    EXPECT_TRUE(Logged("bad.ttf"));
}

}  // namespace
}  // namespace headlesstest
