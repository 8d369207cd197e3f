/*
 * Follows text from markup to pixels: colour tags are parsed into runs, runs are laid out into
 * positioned segments, and a Text component draws them. The first two stages are tested as plain
 * functions, with a made-up measure of ten units per byte, so expected positions can be worked out
 * by hand. The component tests use a fake font and a recording renderer to see which pieces are
 * rendered, at what size and in what colour.
 */
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "runtime/ui/RichText.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/TextLayout.h"

namespace {

using rt::Color;
using rt::TextRun;

const Color kRed{1, 0, 0, 1};
// The colour named green has its channel at 128 of 255, not at full strength.
const Color kGreen{0, 128.0f / 255, 0, 1};
const Color kYellowK{1, 242.0f / 255, 64.0f / 255, 1};

struct RichCase {
    const char* text;
    // A run without a colour lies outside any valid tag and is left to the default colour of the
    // text.
    std::vector<TextRun> runs;
};

// Closing a nested tag returns to the colour around it, and a tag left open colours the rest of
// the text. Short hex digits are doubled, so #f00 equals #ff0000, and an eighth digit pair sets
// the opacity. Whatever is not a complete, known colour tag stays in the text as written, along
// with its closing tag.
TEST(RichTextTest, ColourTagsSplitTheTextIntoRuns) {
    const RichCase cases[] = {
        {"plain", {{"plain", std::nullopt}}},
        {"123.5<color=#fff240>K</color>", {{"123.5", std::nullopt}, {"K", kYellowK}}},
        {"<color=#ff000080>half</color>", {{"half", Color{1, 0, 0, 128.0f / 255}}}},
        {"<color=green>go</color>!", {{"go", kGreen}, {"!", std::nullopt}}},
        {"<color=red>a<color=green>b</color>c</color>d",
         {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", std::nullopt}}},
        {"<color=#f00>short</color>", {{"short", kRed}}},
        {"<color=\"red\">quoted</color>", {{"quoted", kRed}}},
        {"<color=#zzzzzz>bad</color>", {{"<color=#zzzzzz>bad</color>", std::nullopt}}},
        {"<color=nocolour>x", {{"<color=nocolour>x", std::nullopt}}},
        {"a</color>b", {{"a</color>b", std::nullopt}}},
        {"<color=red>open to the end", {{"open to the end", kRed}}},
        {"<color=red", {{"<color=red", std::nullopt}}},
        {"<b>not a colour</b>", {{"<b>not a colour</b>", std::nullopt}}},
        {"", {}},
    };
    for (const RichCase& c : cases) {
        const auto runs = rt::ParseRichText(c.text);
        // The loop below indexes both lists together, so a different count has to end the test
        // here.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text;
            ASSERT_EQ(runs[i].color.has_value(), c.runs[i].color.has_value()) << c.text;
            if (runs[i].color) {
                // The tolerance is smaller than one step of an 8 bit channel, about 0.0039, so a
                // value that is off by one still fails.
                EXPECT_NEAR(runs[i].color->r, c.runs[i].color->r, 1e-3f) << c.text;
                EXPECT_NEAR(runs[i].color->g, c.runs[i].color->g, 1e-3f) << c.text;
                EXPECT_NEAR(runs[i].color->b, c.runs[i].color->b, 1e-3f) << c.text;
                EXPECT_NEAR(runs[i].color->a, c.runs[i].color->a, 1e-3f) << c.text;
            }
        }
    }
}

// Ten units per byte, lines 20 high.
rt::TextLayoutResult Lay(const std::string& text, float width, float height,
                         rt::TextAnchor alignment = rt::TextAnchor::UpperLeft,
                         rt::VerticalWrapMode vertical = rt::VerticalWrapMode::Truncate,
                         rt::HorizontalWrapMode horizontal = rt::HorizontalWrapMode::Wrap) {
    rt::TextLayoutSettings s;
    s.width = width;
    s.height = height;
    s.lineHeight = 20;
    s.alignment = alignment;
    s.verticalOverflow = vertical;
    s.horizontalOverflow = horizontal;
    // The text is parsed first, so tags take up no width in the layout.
    return rt::LayoutText(rt::ParseRichText(text), s,
                          [](std::string_view t) { return 10.0f * static_cast<float>(t.size()); });
}

// Returns one entry per segment, not per line: a line with two colours gives two entries and a
// blank line gives none.
std::vector<std::string> Texts(const rt::TextLayoutResult& r) {
    std::vector<std::string> out;
    for (const auto& s : r.segments) out.push_back(s.text);
    return out;
}

TEST(TextLayoutTest, WrapsWordsAndBreaksWordsTooLongForALine) {
    EXPECT_EQ(Texts(Lay("free chips bonus", 90, 100)),
              (std::vector<std::string>{"free", "chips", "bonus"}));
    // The ten characters of "free chips" measure exactly 100, so a line that just fills the width
    // still fits. At 90 it has to break. The space at a break is dropped.
    EXPECT_EQ(Texts(Lay("free chips bonus", 100, 100)),
              (std::vector<std::string>{"free chips", "bonus"}));
    EXPECT_EQ(Texts(Lay("jackpot", 40, 100)), (std::vector<std::string>{"jack", "pot"}));
    EXPECT_EQ(Texts(Lay("a\n\nb", 100, 100)), (std::vector<std::string>{"a", "b"}));
    // The blank line has no segment but still counts as a line.
    EXPECT_EQ(Lay("a\n\nb", 100, 100).totalLineCount, 3);
    EXPECT_EQ(Texts(Lay("free chips bonus", 50, 100, rt::TextAnchor::UpperLeft,
                        rt::VerticalWrapMode::Truncate, rt::HorizontalWrapMode::Overflow)),
              (std::vector<std::string>{"free chips bonus"}));
}

TEST(TextLayoutTest, AlignsLinesAndKeepsColouredPiecesInPlace) {
    const auto r = Lay("ab <color=red>cd</color>", 100, 60, rt::TextAnchor::MiddleCenter);
    ASSERT_EQ(r.segments.size(), 2u);
    // The line "ab cd" is 50 wide: centred it starts at 25; 20 high in 60: top at 20.
    EXPECT_EQ(r.segments[0].x, 25);
    EXPECT_EQ(r.segments[0].y, 20);
    EXPECT_EQ(r.segments[1].text, "cd");
    // The second piece starts after "ab " including its space: 25 + 30 = 55.
    EXPECT_EQ(r.segments[1].x, 55);
    EXPECT_TRUE(r.segments[1].color.has_value());
    const auto lower = Lay("ab", 100, 60, rt::TextAnchor::LowerRight);
    // Two letters are 20 wide and one line is 20 high, so the piece starts at 100 - 20 = 80 and 60
    // - 20 = 40.
    EXPECT_EQ(lower.segments[0].x, 80);
    EXPECT_EQ(lower.segments[0].y, 40);
}

TEST(TextLayoutTest, TruncatesLinesBelowTheRectangleButShowsTheFirst) {
    const auto r = Lay("one two three", 50, 45);
    // At 50 wide each word gets its own line. Two lines take 40 of the 45 units and the third
    // would need 60, so it is left out but still counted in the total.
    EXPECT_EQ(r.lineCount, 2);
    EXPECT_EQ(r.totalLineCount, 3);
    EXPECT_FALSE(r.fits);
    // A height of 5 holds no complete line, yet the first one is kept.
    EXPECT_EQ(Lay("one", 50, 5).lineCount, 1);
    EXPECT_EQ(
        Lay("one two three", 50, 45, rt::TextAnchor::UpperLeft, rt::VerticalWrapMode::Overflow)
            .lineCount,
        3);
}

class TextTest : public uitest::UITest {};

TEST_F(TextTest, RendersEachPieceOnceUntilTheTextChanges) {
    rt::GameObject& go = Make("Label", {200, 50});
    auto& text = go.AddComponent<rt::Text>();
    text.SetFont(std::make_shared<uitest::FakeFont>());
    text.SetFontSize(20);
    text.SetColor({1, 1, 1, 0.5f});
    text.SetText("x<color=red>2</color>");
    Frame();
    ASSERT_EQ(renderer().draws.size(), 2u);
    EXPECT_EQ(renderer().rendered, (std::vector<std::string>{"x", "2"}));
    // The tag sets the colour; the text's own opacity still applies.
    const rt::Vertex& tagged = renderer().draws[1].vertices[0];
    EXPECT_EQ(tagged.color, (Color{1, 0, 0, 0.5f}));
    Frame();
    text.SetColor(Color::White());
    Frame();
    // The list of rendered strings grows over the frames, so a size still at 2 shows that neither
    // the idle frame nor the recolouring rendered anything again.
    EXPECT_EQ(renderer().rendered.size(), 2u) << "a colour change needs no new rendering";
    text.SetText("y");
    Frame();
    EXPECT_EQ(renderer().rendered.back(), "y");
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    rt::GameObject& go = Make("Label", {100, 30});
    auto& text = go.AddComponent<rt::Text>();
    text.SetFont(std::make_shared<uitest::FakeFont>());
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(8);
    text.SetResizeTextMaxSize(40);
    // Without wrapping the text stays on one line, so a smaller size is the only way to make it
    // fit the width.
    text.SetHorizontalOverflow(rt::HorizontalWrapMode::Overflow);
    text.SetText("12345");
    // Five letters of size / 2 fit 100 up to size 40 wide, a line of 1.25 size fits 30 up to 24.
    EXPECT_EQ(text.AppliedFontSize(), 24);
    text.SetText("1234567890");
    // Ten letters of half the size need 5 times the size, so the width of 100 now sets the limit
    // at 20, before the height does.
    EXPECT_EQ(text.AppliedFontSize(), 20);
}

TEST_F(TextTest, TextIsRenderedAtTheOutputDensity) {
    renderer().output = {2668, 1500};
    rt::GameObject& go = Make("Label", {200, 50});
    auto& text = go.AddComponent<rt::Text>();
    text.SetFont(std::make_shared<uitest::FakeFont>());
    text.SetFontSize(20);
    text.SetText("ab");
    Frame();
    ASSERT_EQ(renderer().draws.size(), 1u);
    const auto* texture = static_cast<const uitest::FakeTexture*>(renderer().draws[0].texture);
    // Two letters of half of 40 are 40 wide in the texture.
    EXPECT_EQ(texture->Width(), 40) << "rendered at size 40 for twice the density";
    const auto& v = renderer().draws[0].vertices;
    // Vertices 0 and 2 lie on opposite sides of the quad, so their distance is the drawn width:
    // two letters of 10 units.
    EXPECT_FLOAT_EQ(v[2].position.x - v[0].position.x, 20) << "drawn at canvas size";
}

}  // namespace
