/*
 * Drives toggles, sliders and text fields through an engine with a recording renderer, and checks
 * both their state and what their listeners are told. Pointer events, typed text and edit keys are
 * queued on the engine's input and take effect when a frame runs, which is why the helpers end
 * with one. Points are given relative to the canvas centre. Listeners append to vectors, and a
 * test clears or compares these to see exactly which step caused a notification.
 */
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"

namespace {

using rt::GameObject;
using rt::Vec2;

class WidgetsTest : public uitest::UITest {
  protected:
    // Builds a toggle whose check mark is a separate child image. A null group makes a toggle that
    // stands alone. The scene object owns the toggle, so the reference is good as long as that
    // object lives.
    rt::Toggle& MakeToggle(const std::string& name, Vec2 position, rt::ToggleGroup* group) {
        GameObject& go = MakeImage(name, {80, 80}, position);
        GameObject& check = MakeImage(name + "Check", {60, 60}, {}, &go);
        auto& toggle = go.AddComponent<rt::Toggle>();
        toggle.SetCheckGraphic(check.GetComponent<rt::Image>());
        toggle.SetGroup(group);
        return toggle;
    }
};

TEST_F(WidgetsTest, ToggleGroupKeepsExactlyOneOnUnlessSwitchingOffIsAllowed) {
    auto& group = canvas->AddComponent<rt::ToggleGroup>();
    // The toggles are 80 wide and 100 apart, so a tap at the centre of one cannot reach its
    // neighbour.
    rt::Toggle& a = MakeToggle("A", {-100, 0}, &group);
    rt::Toggle& b = MakeToggle("B", {0, 0}, &group);
    rt::Toggle& c = MakeToggle("C", {100, 0}, &group);
    std::vector<std::string> changes;
    for (rt::Toggle* t : {&a, &b, &c}) {
        // The pointer t is captured by value because the loop variable is gone when the listener
        // runs; the vector outlives the taps and is captured by reference.
        t->onValueChanged.AddListener([&changes, t](bool on) {
            changes.push_back(t->GetGameObject().Name() + (on ? "+" : "-"));
        });
    }
    Frame();
    EXPECT_TRUE(a.IsOn()) << "the group switches its first toggle on";
    // The check mark is shown and hidden through its alpha: 1 when on, 0 when off.
    EXPECT_EQ(a.CheckGraphic()->RendererColor().a, 1);
    EXPECT_EQ(b.CheckGraphic()->RendererColor().a, 0);

    changes.clear();
    Tap(At({0, 0}));
    // The toggle that goes off is told before the one that comes on, and the comparison pins this
    // order.
    EXPECT_EQ(changes, (std::vector<std::string>{"A-", "B+"}));
    EXPECT_EQ(group.ActiveToggles(), (std::vector<rt::Toggle*>{&b}));

    changes.clear();
    Tap(At({0, 0}));
    EXPECT_TRUE(b.IsOn()) << "the last toggle on cannot be switched off";
    EXPECT_TRUE(changes.empty()) << "nothing changed, nothing is told";

    group.SetAllowSwitchOff(true);
    Tap(At({0, 0}));
    EXPECT_FALSE(group.AnyTogglesOn());

    // The list still holds just the "B-" from the tap before, so switching C on this way told
    // nobody.
    c.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(c.IsOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"B-"}));
}

TEST_F(WidgetsTest, ToggleWithoutGroupFlipsAndStopsWhenNotInteractable) {
    rt::Toggle& t = MakeToggle("T", {}, nullptr);
    Tap(At({}));
    EXPECT_TRUE(t.IsOn());
    Tap(At({}));
    EXPECT_FALSE(t.IsOn());
    // The toggle is off here, so a tap that still got through would switch it on and fail the
    // check.
    t.SetInteractable(false);
    Tap(At({}));
    EXPECT_FALSE(t.IsOn());
}

struct SliderCase {
    float min, max;
    bool whole;
    float set;
    float expected;
};

TEST_F(WidgetsTest, SliderClampsAndRoundsItsValue) {
    // Values outside the range end at the nearer bound, so 1 in 5..10 gives 5. Whole numbers round
    // to the nearest, and a half goes to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
    const SliderCase cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},   {0, 1, false, 7, 1},
        {0, 10, true, 3.4f, 3},      {0, 10, true, 3.6f, 4}, {0, 10, true, 2.5f, 2},
        {0, 10, true, 3.5f, 4},      {5, 10, true, 1, 5},    {-10, -5, false, -7.5f, -7.5f},
    };
    for (const SliderCase& c : cases) {
        GameObject& go = Make("Slider", {200, 20});
        auto& slider = go.AddComponent<rt::Slider>();
        // The range and the rounding are set before the value, so that SetValue already works with
        // the case's own limits.
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
        scene().Destroy(go);
    }
}

TEST_F(WidgetsTest, SliderMovesItsFillAndFollowsThePointer) {
    GameObject& go = MakeImage("Slider", {200, 20});
    GameObject& area = Make("FillArea", {200, 20}, {}, &go);
    area.Transform().StretchToParent();
    GameObject& fill = MakeImage("Fill", {0, 0}, {}, &area);
    // With no size of its own the fill is as large as its anchors span. The slider moves the right
    // anchor to the value, so 0.3 covers 60 of the 200 units.
    fill.Transform().SetSizeDelta({0, 0});
    auto& slider = go.AddComponent<rt::Slider>();
    slider.SetFillRect(&fill.Transform());
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });

    slider.SetValue(0.3f);
    EXPECT_FLOAT_EQ(fill.Transform().AnchorMax().x, 0.3f);
    slider.SetValue(0.3f);
    EXPECT_EQ(values.size(), 1u) << "the same value is not told again";
    slider.SetValueWithoutNotify(0.5f);
    EXPECT_EQ(values.size(), 1u);

    // Pressing at three quarters of the width jumps there, dragging follows at once.
    Frame();
    // The slider reaches from -100 to 100 around the centre, so 50 stands for (50 + 100) / 200 =
    // 0.75. The move to -90 below gives 10 / 200 = 0.05.
    Pointer(rt::PointerEvent::Type::Down, At({50, 0}));
    Frame();
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-4f);
    Pointer(rt::PointerEvent::Type::Move, At({-90, 0}));
    Frame();
    EXPECT_NEAR(slider.Value(), 0.05f, 1e-4f);
    // This point is well past the left end. The drag keeps following the pointer outside the
    // slider, and the value stops at 0.
    Pointer(rt::PointerEvent::Type::Move, At({-300, 0}));
    Pointer(rt::PointerEvent::Type::Up, At({-300, 0}));
    Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 0);
}

// Sets up a field with a label for its text and a placeholder, and records what both of its events
// send. The field starts without focus, so a test taps the centre before typing.
class InputFieldTest : public uitest::UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        GameObject& box = MakeImage("Name", {300, 60});
        GameObject& label = Make("Text", {280, 50}, {}, &box);
        text = &label.AddComponent<rt::Text>();
        text->SetFont(std::make_shared<uitest::FakeFont>());
        GameObject& hint = Make("Placeholder", {280, 50}, {}, &box);
        placeholder = &hint.AddComponent<rt::Text>();
        field = &box.AddComponent<rt::InputField>();
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
        // Something to press outside the field: it covers 350 to 450 across, while the field ends
        // at 150.
        MakeImage("Elsewhere", {100, 100}, {400, 0});
        Frame();
    }
    // Hands over the text and the edit keys of a single frame. Within that frame the text goes in
    // first and the keys act afterwards.
    void Type(const std::string& typed, std::vector<rt::EditKey> keys = {}) {
        engine->Input().typedText = typed;
        engine->Input().editKeys = std::move(keys);
        Frame();
    }

    rt::Text* text = nullptr;
    rt::Text* placeholder = nullptr;
    rt::InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndEditsAtTheCaret) {
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(placeholder->Enabled());

    Tap(At({}));
    ASSERT_TRUE(field->IsFocused());
    Type("Bingo");
    EXPECT_EQ(field->GetText(), "Bingo");
    EXPECT_EQ(text->GetText(), "Bingo");
    EXPECT_FALSE(placeholder->Enabled());
    // Backspace leaves "Bing", Home puts the caret in front, and Delete then takes the "B".
    Type("", {rt::EditKey::Backspace, rt::EditKey::Home, rt::EditKey::Delete});
    EXPECT_EQ(field->GetText(), "ing");
    Type("K", {});
    EXPECT_EQ(field->GetText(), "King");
    // The caret is behind the "K" when the letter goes in, and End moves it to the end afterwards.
    // The other order would give "Kingé".
    Type("é", {rt::EditKey::End});
    EXPECT_EQ(field->GetText(), "Kéing");
    // Left puts the caret between "n" and "g", so Backspace takes the "n". The caret is then at 3,
    // counted in characters: "é" takes two bytes in UTF-8.
    Type("", {rt::EditKey::Left, rt::EditKey::Backspace});
    EXPECT_EQ(field->GetText(), "Kéig");
    EXPECT_EQ(field->CaretPosition(), 3);
    EXPECT_EQ(changes.back(), "Kéig");

    Type("", {rt::EditKey::Submit});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Kéig"}));
}

TEST_F(InputFieldTest, LimitAndIntegerModeFilterWhatIsTyped) {
    field->SetCharacterLimit(4);
    Tap(At({}));
    Type("abcdef");
    EXPECT_EQ(field->GetText(), "abcd");
    Type("x");
    EXPECT_EQ(field->GetText(), "abcd");

    field->SetText("");
    field->SetContentType(rt::InputField::ContentType::IntegerNumber);
    // A minus is kept at the very front only, and letters are dropped. The result has three
    // characters, so the limit of 4 plays no part in what is missing.
    Type("-1a2-");
    EXPECT_EQ(field->GetText(), "-12");
    // Text set from code goes through the same filter as typed text.
    field->SetText("9x9");
    EXPECT_EQ(field->GetText(), "99");
}

TEST_F(InputFieldTest, TheLimitAndTheCaretCountCharactersAsAReaderSeesThem) {
    const std::string france = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";
    const std::string family =
        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F"
        "\x91\xA7";
    const std::string acute = "\xCC\x81";
    field->SetCharacterLimit(3);
    Tap(At({}));
    // Four characters as a reader counts them against a limit of three, so the last flag is
    // dropped as a whole.
    Type(france + france + family + france);
    EXPECT_EQ(field->GetText(), france + france + family) << "whole flags and a whole family";
    EXPECT_EQ(field->CaretPosition(), 3);
    Type(acute);
    EXPECT_EQ(field->GetText(), france + france + family + acute)
        << "a mark joins the character before it, even in a full field";
    Type("x");
    EXPECT_EQ(field->GetText(), france + france + family + acute);
    // Backspace takes the family together with its mark, Left passes the second flag, and
    // Backspace takes the first. One flag is left, with the caret in front of it.
    Type("", {rt::EditKey::Backspace, rt::EditKey::Left, rt::EditKey::Backspace});
    EXPECT_EQ(field->GetText(), france) << "the edit keys take and pass whole characters";
    EXPECT_EQ(field->CaretPosition(), 0);
    // The literal is split before the "b" because that letter is a hex digit and would otherwise
    // be read as part of the escape.
    Type(
        "a\xE2\x80\xAE"
        "b\xC2\x85\x80");
    EXPECT_EQ(field->GetText(), "ab" + france) << "no controls, no broken bytes";
    EXPECT_EQ(field->CaretPosition(), 2);
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEditAndTheCaretBlinks) {
    Tap(At({}));
    Type("ab");
    EXPECT_TRUE(field->CaretVisible());
    Vec2 bottom, top;
    // The line's end points are filled in through the arguments, so they are read only after the
    // call has succeeded.
    ASSERT_TRUE(field->CaretLine(bottom, top));
    // Two letters of 7 units (half the size 14) from the left edge of the 280-wide label.
    EXPECT_FLOAT_EQ(bottom.x, -140 + 14);
    Tap(At({400, 0}));
    EXPECT_FALSE(field->IsFocused());
    // Losing focus to a press elsewhere reports the final text through the same event as the
    // submit key.
    EXPECT_EQ(ends, (std::vector<std::string>{"ab"}));
    EXPECT_FALSE(field->CaretVisible());
}

}  // namespace
