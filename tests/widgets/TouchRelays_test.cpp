// The toggle decorations and the event relay under a finger.
#include <string>
#include <vector>

#include "runtime/core/Scene.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/GridLayoutGroup.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Toggle.h"
#include "shell/widgets/CenterOnChild.h"
#include "shell/widgets/ToggleProcessBar.h"
#include "shell/widgets/ToggleSwitchOnOff.h"
#include "shell/widgets/ToggleWithMoreGraphic.h"
#include "shell/widgets/UIEventTriggerListener.h"
#include "widgets/WidgetFixture.h"

namespace widgettest {
namespace {

using bingo::UIEventTriggerListener;

constexpr rt::Vec2 kMiddle{667, 375};

class ToggleLookTest : public WidgetTest {
  protected:
    void Build() {
        Start([this](rt::GameObject& canvas) {
            rt::GameObject& object = AddTouchBox(canvas, "Switch", {}, {120, 60});
            toggle = &object.AddComponent<rt::Toggle>();
            on = &canvas.GetScene().CreateObject("On", &object);
            off = &canvas.GetScene().CreateObject("Off", &object);
            checked = &canvas.GetScene().CreateObject("Checked", &object);
            caption = &canvas.GetScene().CreateObject("Caption", &canvas);
            auto& look = object.AddComponent<bingo::ToggleSwitchOnOff>();
            look.onObject = on->Handle();
            look.offObject = off->Handle();
            object.AddComponent<bingo::ToggleWithMoreGraphic>().uiGmObjChecked = checked->Handle();
            object.AddComponent<bingo::ToggleProcessBar>().linked = caption->Handle();
        });
    }
    // What the decorations show: the on object, the off object, the frame, the caption.
    std::vector<bool> Shown() const {
        return {on->ActiveSelf(), off->ActiveSelf(), checked->ActiveSelf(), caption->ActiveSelf()};
    }

    rt::Toggle* toggle = nullptr;
    rt::GameObject* on = nullptr;
    rt::GameObject* off = nullptr;
    rt::GameObject* checked = nullptr;
    rt::GameObject* caption = nullptr;
};

TEST_F(ToggleLookTest, TheDecorationsFollowATapAtOnceAndASilentChangeOnTheNextFrame) {
    Build();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false})) << "first frame: off";
    Tap(kMiddle);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true, true}));
    toggle->SetIsOnWithoutNotify(false);
    Wait(1.0 / 60);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
}

class RelayTest : public WidgetTest {
  protected:
    // A strip of five cards (each a button that counts its clicks); card 2 (first right of the
    // middle) has a badge in its middle with a relay.
    void Build() {
        Start([this](rt::GameObject& canvas) {
            rt::GameObject& view = AddTouchBox(canvas, "Strip", {}, {600, 200});
            content = &canvas.GetScene().CreateObject("Content", &view);
            content->Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
            content->Transform().SetPivot({0, 0.5f});
            content->Transform().SetSizeDelta({1000, 200});
            auto& grid = content->AddComponent<rt::GridLayoutGroup>();
            grid.SetCellSize({200, 200});
            grid.SetConstraint(rt::GridLayoutGroup::Constraint::FixedRowCount);
            grid.SetConstraintCount(1);
            for (int i = 0; i < 5; ++i) {
                rt::GameObject& card =
                    AddTouchBox(*content, "Card" + std::to_string(i), {}, {200, 200});
                card.AddComponent<rt::Button>().onClick.AddListener([this] { ++clicks; });
                if (i == 2) {
                    relayed = &card;
                    // A part of the card without handlers of its own but with a relay.
                    badge = &AddTouchBox(card, "Badge", {}, {80, 80});
                    UIEventTriggerListener::GetListener(*badge);
                }
            }
            view.AddComponent<rt::ScrollRect>().SetContent(&content->Transform());
            auto& strip = view.AddComponent<bingo::CenterOnChild>();
            strip.grid = rt::Ref<rt::GridLayoutGroup>(&grid);
            strip.content = content->Handle();
        });
    }
    float X() const { return content->Transform().AnchoredPosition().x; }

    rt::GameObject* content = nullptr;
    rt::GameObject* relayed = nullptr;
    rt::GameObject* badge = nullptr;
    int clicks = 0;
};

TEST_F(RelayTest, CallbacksRunInOrderAndCanBeRemoved) {
    Build();
    UIEventTriggerListener& relay = UIEventTriggerListener::GetListener(*relayed);
    EXPECT_EQ(&UIEventTriggerListener::GetListener(*relayed), &relay) << "one relay an object";
    std::vector<std::string> heard;
    const rt::ListenerId first = relay.onPointerClick.AddListener(
        [&](rt::GameObject& o) { heard.push_back("1 " + o.Name()); });
    relay.onPointerClick.AddListener([&](rt::GameObject& o) { heard.push_back("2 " + o.Name()); });
    relay.onPointerDown.AddListener([&](rt::GameObject&) { heard.push_back("down"); });

    Tap({kMiddle.x + 150, kMiddle.y});  // card 2 stands right of the middle at first
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "1 Card2", "2 Card2"}));
    EXPECT_EQ(clicks, 1) << "the card's own button still hears its click";

    relay.onPointerClick.RemoveListener(first);
    heard.clear();
    Tap({kMiddle.x + 150, kMiddle.y});
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "2 Card2"}));
}

TEST_F(RelayTest, WhatARelayDoesNotWantGoesOnToTheStripAndTheButtonAroundIt) {
    Build();
    // The badge's relay has no callbacks: a tap on it presses the card around it, and a drag
    // that starts on it moves the strip.
    Tap({kMiddle.x + 200, kMiddle.y});
    EXPECT_EQ(clicks, 1);
    Swipe({kMiddle.x + 200, kMiddle.y}, {kMiddle.x - 30, kMiddle.y});
    Wait(0.35);
    EXPECT_FLOAT_EQ(X(), -200) << "the strip followed the finger and snapped";

    // A relay that wants the drag keeps it: the strip stays.
    std::vector<std::string> heard;
    UIEventTriggerListener::GetListener(*badge).onDrag.AddListener(
        [&](rt::GameObject& o) { heard.push_back(o.Name()); });
    Swipe(kMiddle, {kMiddle.x - 230, kMiddle.y});
    Wait(0.35);
    EXPECT_FLOAT_EQ(X(), -200);
    EXPECT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "Badge");
}

}  // namespace
}  // namespace widgettest
