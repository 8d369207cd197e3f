// Drawing one frame of a busy screen of 2,000 UI objects at 1334 x 750 (see BuildBusyScreen).
// Measured with a renderer that only counts, for the UI's own share (tree walk, layouts,
// meshes); through the window's unchanged-frame check, for what a still screen costs; and with
// SDL's software renderer, as the headless screenshots and the slowest phones draw.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Scene.h"
#include "runtime/headless/HeadlessBackend.h"
#include "runtime/sdl/UnchangedFrameSkipper.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/GridLayoutGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/UIRenderer.h"

namespace {

// Builds a crowded UI tree and times Engine::Draw on it, with the scene left alone between draws
// so that each pass has the same work. BuildBusyScreen fills the engine's scene and returns totals
// that become counters beside the timings. The backend chosen by each benchmark decides where the
// geometry ends: in a vertex count, in a comparison with the last frame, or in real pixels. Each
// benchmark resets the shared registry, silences the log, creates the backend before the engine
// that uses it, and draws once untimed so that first-frame work stays out of the result.
const std::filesystem::path kAssets =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";

// Counts what it is given and draws nothing.
class CountingRenderer : public rt::IRenderer {
  public:
    // A texture with a size but no pixels. It is 20 x 20 whatever was asked for, so meshes that
    // depend on texture size come out the same on every run.
    class Tex : public rt::Texture {
      public:
        int Width() const override { return 20; }
        int Height() const override { return 20; }
    };
    // Returns the size last set, while OutputSize stays fixed at 1334 x 750. The two start equal.
    rt::Vec2 CanvasSize() const override { return canvas_; }
    void SetCanvasSize(rt::Vec2 size) override { canvas_ = size; }
    rt::Vec2 OutputSize() const override { return {1334, 750}; }
    void BeginFrame(rt::Color) override {}
    void DrawGeometry(const rt::Texture*, std::span<const rt::Vertex> v,
                      std::span<const int>) override {
        // The total is not cleared between frames, so it grows with each frame that arrives here.
        // BM_DrawUnchangedFrame depends on that: it compares the total before and after its timed
        // loop.
        vertices += v.size();
    }
    // Gives a new blank texture on each call, so no glyphs are drawn and the cost of rendering
    // text stays out of the measurement.
    std::shared_ptr<rt::Texture> RenderText(const rt::Font&, int, std::string_view) override {
        return std::make_shared<Tex>();
    }
    // Stands in for font metrics: each byte is half the font size wide and a line is 1.25 times as
    // high. "1,234,567" at size 24 measures 9 x 12 = 108 by 30. Line breaks and real glyph widths
    // play no part.
    rt::Vec2 MeasureText(const rt::Font&, int size, std::string_view s) override {
        return {static_cast<float>(size) * 0.5f * static_cast<float>(s.size()),
                static_cast<float>(size) * 1.25f};
    }
    void PushClip(rt::Rect) override {}
    void PopClip() override {}
    void EndFrame() override {}
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }
    size_t vertices = 0;

  private:
    rt::Vec2 canvas_{1334, 750};
};

// One object fills every role the engine asks for. Only Backend is a public base; the other three
// are private, so outside code reaches them through Audio(), Platform() and Loader(), whose bodies
// may convert *this. Those references are to the backend itself, so it has to outlive the engine.
class CountingBackend : public rt::Backend, rt::IAudio, rt::IPlatform, rt::AssetLoader {
  public:
    void PollEvents(rt::Engine&) override {}
    rt::IRenderer* Renderer() override { return &renderer; }
    void Present() override {}
    rt::IAudio& Audio() override { return *this; }
    rt::IPlatform& Platform() override { return *this; }
    rt::AssetLoader& Loader() override { return *this; }
    void PlayMusic(const rt::AudioClip&, bool) override {}
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    void PlayEffect(const rt::AudioClip&, float) override {}
    std::shared_ptr<void> LoadSamples(const std::string&, float*) override { return nullptr; }
    std::string DeviceModel() const override { return "bench"; }
    std::string DeviceName() const override { return "bench"; }
    std::string Version() const override { return "0"; }
    std::string ProductName() const override { return "bench"; }
    bool OpenUrl(const std::string&) override { return false; }
    // Ignores both path and size and opens no file, so file reading and picture decoding cannot
    // affect the timing.
    std::shared_ptr<rt::Texture> LoadTexture(const std::filesystem::path&, rt::Vec2) override {
        return std::make_shared<CountingRenderer::Tex>();
    }
    std::shared_ptr<rt::Font> LoadFont(const std::filesystem::path&) override {
        return std::make_shared<rt::Font>();
    }
    // Public, so that a benchmark can read the vertex total and SkippingBackend can wrap it.
    CountingRenderer renderer;
};

// Counts nothing. The helpers in BuildBusyScreen add to the totals themselves, and code there that
// calls this directly, such as the number board, has to do the same.
rt::GameObject& Add(rt::Scene& scene, const std::string& name, rt::GameObject& parent,
                    rt::Vec2 size, rt::Vec2 position) {
    rt::GameObject& o = scene.CreateObject(name, &parent);
    o.Transform().SetCentered(size, position);
    return o;
}

struct Screen {
    size_t objects = 0;
    // A plain sum: overlapping pictures count again and list rows outside the mask count in full,
    // so it can exceed what is really painted.
    double pixels = 0;  // area of all graphics, in reference pixels
};

// A busy round screen of 2,000 objects: background, top bar, six cards of 25 cells (cell,
// number, daub mark, object icon, in a container), the called-number board, the ball tray, a
// masked list of 60 rows (most of it outside the mask), effect stars, and empty containers.
Screen BuildBusyScreen(rt::Engine& engine) {
    rt::Scene& scene = engine.GetScene();
    rt::Resources& resources = engine.GetResources();
    auto ball = resources.LoadSprite("Dynamic/Ball/ball_b", {64, 64});
    auto panel = resources.LoadSprite("Dynamic/Ball/ball_g", {96, 96});
    auto font = resources.LoadFont("fonts/Body");
    Screen screen;
    // Returns the component so that callers can replace the sprite or set a colour afterwards. The
    // object and its area are already counted by then, so a replacement must not be counted again.
    const auto image = [&](rt::GameObject& parent, const std::string& name, rt::Vec2 size,
                           rt::Vec2 at) -> rt::Image& {
        auto& i = Add(scene, name, parent, size, at).AddComponent<rt::Image>();
        // Pictures are made at the size they are shown, as the game's art is.
        i.SetSprite(resources.LoadSprite("Dynamic/Ball/ball_b", size));
        ++screen.objects;
        screen.pixels += size.x * size.y;
        return i;
    };
    const auto text = [&](rt::GameObject& parent, const std::string& value, rt::Vec2 size,
                          int fontSize) {
        auto& t = Add(scene, "Text", parent, size, {}).AddComponent<rt::Text>();
        t.SetFont(font);
        t.SetFontSize(fontSize);
        t.SetAlignment(rt::TextAnchor::MiddleCenter);
        t.SetText(value);
        ++screen.objects;
        // Estimates the inked area as 0.6 of the font size squared for each byte: "1,234,567" at
        // size 24 adds 24 x 24 x 0.6 x 9 = 3110.4.
        screen.pixels += static_cast<double>(fontSize) * fontSize * 0.6 * value.size();
    };
    // Adds an object but no area, since it draws nothing. A caller that gives it a picture, as the
    // cards do, adds the area itself.
    const auto container = [&](rt::GameObject& parent, const std::string& name, rt::Vec2 size,
                               rt::Vec2 at) -> rt::GameObject& {
        ++screen.objects;
        return Add(scene, name, parent, size, at);
    };

    rt::GameObject& root = scene.CreateObject("Canvas");
    root.AddComponent<rt::Canvas>();
    root.AddComponent<rt::CanvasScaler>();
    // The root has no parent and so bypasses the helpers; it is counted by hand.
    ++screen.objects;
    // The background and the bar are opaque art, as every screen's are.
    image(root, "Background", {1334, 750}, {})
        .SetSprite(resources.LoadSprite("Dynamic/backgroundNew/bg_1", {1334, 750}));

    rt::GameObject& bar = container(root, "TopBar", {1334, 80}, {0, 335});
    rt::Image& barBack = image(bar, "BarBack", {1334, 80}, {});
    barBack.SetSprite(resources.LoadSprite("UI/Common/white", {1334, 80}));
    barBack.SetColor({0.1f, 0.15f, 0.4f, 1});
    for (int i = 0; i < 3; ++i) {
        rt::GameObject& group = container(bar, "Counter", {240, 60}, {-400.0f + 400.0f * i, 0});
        image(group, "Icon", {40, 40}, {-90, 0});
        text(group, "1,234,567", {140, 40}, 24);
        image(group, "Plus", {40, 40}, {100, 0});
    }

    for (int card = 0; card < 6; ++card) {
        // Three columns by two rows: card 4 has column 1 and the lower row, which gives (-140,
        // -120). Steps of 280 leave gaps of 30 between cards 250 wide.
        const rt::Vec2 at{-420.0f + 280.0f * static_cast<float>(card % 3),
                          card < 3 ? 150.0f : -120.0f};
        rt::GameObject& cardObject = container(root, "Card", {250, 250}, at);
        cardObject.AddComponent<rt::CanvasGroup>();
        auto& frame = cardObject.AddComponent<rt::Image>();
        frame.SetSprite(panel);
        frame.SetType(rt::Image::Type::Sliced);
        screen.pixels += 250 * 250;
        auto& grid = cardObject.AddComponent<rt::GridLayoutGroup>();
        // Five cells of 46 and four gaps of 2 make 238, which fits the 250 of the card. The 25
        // cells fill five such rows, and the grid places them, so they are created with a zero
        // position.
        grid.SetCellSize({46, 46});
        grid.SetSpacing({2, 2});
        grid.SetConstraint(rt::GridLayoutGroup::Constraint::FixedColumnCount);
        grid.SetConstraintCount(5);
        grid.SetChildAlignment(rt::TextAnchor::MiddleCenter);
        for (int cell = 0; cell < 25; ++cell) {
            rt::GameObject& cellObject = container(cardObject, "Cell", {46, 46}, {});
            image(cellObject, "Back", {46, 46}, {});
            // Labels overlap from card to card: card 0 shows 1 to 25, card 1 shows 13 to 37, and
            // card 5 ends at 85. They are only text to draw, not a valid deal.
            text(cellObject, std::to_string(card * 12 + cell + 1), {46, 46}, 22);
            image(cellObject, "Daub", {40, 40}, {});
            image(cellObject, "Object", {30, 30}, {10, -10});
        }
    }

    rt::GameObject& board = container(root, "Board", {400, 100}, {450, -320});
    for (int n = 0; n < 75; ++n) {
        // Fifteen to a row. The division n / 15 is done on integers before the cast, so the row
        // stays whole: n = 16 is column 1, row 1, at (-169, 14).
        rt::GameObject& slot = Add(scene, "Number", board, {24, 24},
                                   {-195.0f + 26.0f * static_cast<float>(n % 15),
                                    40.0f - 26.0f * static_cast<float>(n / 15)});
        slot.AddComponent<rt::Image>().SetSprite(
            resources.LoadSprite("Dynamic/Ball/ball_g", {24, 24}));
        ++screen.objects;
        screen.pixels += 24 * 24;
        text(slot, std::to_string(n + 1), {24, 24}, 14);
    }
    for (int i = 0; i < 5; ++i) {
        rt::Image& b = image(root, "Ball", {70, 70}, {-600.0f + 80.0f * i, -320});
        // The label is a child of the ball's own object, so it is centred on the ball without a
        // position of its own.
        text(b.GetGameObject(), std::to_string(7 * i + 3), {70, 70}, 30);
    }

    rt::GameObject& list = container(root, "List", {320, 260}, {-520, 20});
    list.AddComponent<rt::RectMask2D>();
    for (int row = 0; row < 60; ++row) {
        // The mask is 260 high and so reaches 130 either side of its centre. Row 0 spans 70 to
        // 130, row 4 still shows a sliver at -126, and row 5 starts at -190; the other 55 rows are
        // built in full but lie outside.
        rt::GameObject& line = container(list, "Row", {300, 60}, {0, 100.0f - 64.0f * row});
        rt::Image& back = image(line, "Back", {300, 60}, {});
        back.SetSprite(panel);
        back.SetType(rt::Image::Type::Sliced);
        image(line, "Icon", {40, 40}, {-120, 0});
        text(line, std::string("Goal ") + std::to_string(row), {120, 30}, 20);
        text(line, std::string("x") + std::to_string(row * 10), {60, 30}, 20);
        rt::Image& button = image(line, "Button", {80, 40}, {100, 0});
        text(button.GetGameObject(), "Go", {80, 40}, 20);
    }

    rt::GameObject& effects = container(root, "Effects", {1334, 750}, {});
    for (int i = 0; i < 300; ++i) {
        // Stars 24 wide stand only 4 apart along a sine wave, so neighbours overlap heavily and
        // the same pixels are blended several times.
        image(effects, "Star", {24, 24},
              {-600.0f + 4.0f * static_cast<float>(i), 200.0f * std::sin(0.1f * i)});
    }
    // With this parent the parts above come to 1,656 objects, so the loop below adds 344 empty
    // ones. Parts added above shrink that filler; past 2,000 it adds none and the total simply
    // grows.
    rt::GameObject& holders = container(root, "Holders", {100, 100}, {});
    while (screen.objects < 2000) container(holders, "Holder", {10, 10}, {});
    return screen;
}

// Called before the engine is created, so that messages from startup and asset loading are dropped
// as well and no output is timed.
void QuietLog() {
    rt::Log::SetSink([](rt::LogLevel, std::string_view) {});
}

void BM_DrawUiShare(benchmark::State& state) {
    rt::Registry::Global().Reset();
    QuietLog();
    CountingBackend backend;
    rt::Engine engine(backend, kAssets);
    const Screen screen = BuildBusyScreen(engine);
    state.counters["objects"] = static_cast<double>(screen.objects);
    // Total picture area over screen area: 1 means enough to cover the screen once.
    state.counters["screens_of_pixels"] = screen.pixels / (1334.0 * 750.0);
    engine.Draw();
    for (auto _ : state) {
        engine.Draw();
        benchmark::DoNotOptimize(backend.renderer.vertices);
    }
    rt::Registry::Global().Reset();
}
BENCHMARK(BM_DrawUiShare)->Unit(benchmark::kMillisecond);

// The window's cost of a frame that shows what is already on screen: the UI's share, plus
// keeping the frame and comparing it with the one before; nothing reaches the renderer.
void BM_DrawUnchangedFrame(benchmark::State& state) {
    // Puts the frame check between the engine and the counter. The base class, with its renderer,
    // is constructed before `frames`, so the reference handed over here is to a finished object.
    struct SkippingBackend : CountingBackend {
        rt::IRenderer* Renderer() override { return &frames; }
        rt::UnchangedFrameSkipper frames{renderer};
    };
    rt::Registry::Global().Reset();
    QuietLog();
    SkippingBackend backend;
    rt::Engine engine(backend, kAssets);
    BuildBusyScreen(engine);
    engine.Draw();
    // Taken after the first draw, which has no earlier frame to match and so goes through to the
    // counter.
    const size_t drawnVertices = backend.renderer.vertices;
    for (auto _ : state) engine.Draw();
    // Guards the measurement: if even one timed frame sent vertices on, the result would mix two
    // kinds of frame, so the run is reported as an error instead.
    if (backend.renderer.vertices != drawnVertices) state.SkipWithError("a still frame was drawn");
    rt::Registry::Global().Reset();
}
BENCHMARK(BM_DrawUnchangedFrame)->Unit(benchmark::kMillisecond);

void BM_DrawSoftwareRenderer(benchmark::State& state) {
    rt::Registry::Global().Reset();
    QuietLog();
    std::string whyNot;
    auto backend = rt::HeadlessBackend::Create(&whyNot);
    if (!backend) {
        // The run ends here without its closing reset, which does no harm because each benchmark
        // resets the registry when it starts.
        state.SkipWithError(("no software renderer: " + whyNot).c_str());
        return;
    }
    {
        // The inner block destroys the engine before the registry is reset below, while the
        // backend it draws with still exists.
        rt::Engine engine(*backend, kAssets);
        const Screen screen = BuildBusyScreen(engine);
        state.counters["objects"] = static_cast<double>(screen.objects);
        state.counters["screens_of_pixels"] = screen.pixels / (1334.0 * 750.0);
        engine.Draw();  // the first frame renders every text once
        for (auto _ : state) engine.Draw();
    }
    rt::Registry::Global().Reset();
}
BENCHMARK(BM_DrawSoftwareRenderer)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// What the software renderer's time is made of: one picture of side x side pixels drawn
// `count` times, plain or tinted (a tint other than white takes SDL's slow blending path).
void BM_SoftwarePictures(benchmark::State& state) {
    rt::Registry::Global().Reset();
    QuietLog();
    std::string whyNot;
    auto backend = rt::HeadlessBackend::Create(&whyNot);
    if (!backend) {
        state.SkipWithError(("no software renderer: " + whyNot).c_str());
        return;
    }
    {
        rt::Engine engine(*backend, kAssets);
        rt::GameObject& root = engine.GetScene().CreateObject("Canvas");
        root.AddComponent<rt::Canvas>();
        const auto count = static_cast<int>(state.range(0));
        const auto side = static_cast<float>(state.range(1));
        for (int i = 0; i < count; ++i) {
            auto& image =
                Add(engine.GetScene(), "Picture", root, {side, side}, {}).AddComponent<rt::Image>();
            image.SetSprite(engine.GetResources().LoadSprite("Dynamic/Ball/ball_b", {side, side}));
            // Only red stays at full strength, so the tint is not white and the blending path is
            // the one measured.
            if (state.range(2) != 0) image.SetColor({1, 0.5f, 0.5f, 1});
        }
        engine.Draw();
        for (auto _ : state) engine.Draw();
    }
    rt::Registry::Global().Reset();
}
// The empty case gives the cost of a frame by itself, to subtract from the others. One picture of
// 700 x 700 has 490,000 pixels and a thousand of 22 x 22 have 484,000, so the gap between those
// cases is mostly the cost per picture, not per pixel.
BENCHMARK(BM_SoftwarePictures)
    ->ArgNames({"count", "side", "tinted"})
    ->Args({0, 0, 0})
    ->Args({1, 700, 0})
    ->Args({1, 700, 1})
    ->Args({1000, 22, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
