/*
 * Starts the move, scale, rotate, shake, punch and jump shortcuts on UI transforms and checks
 * where they are midway and at their end. The fixture hangs a target under a moved, scaled parent,
 * and tests use that target directly or hang fresh objects under it. Tween time passes only while
 * a test runs frames of a sixteenth of a second, so a test starts a shortcut, steps it and then
 * compares. Peaks are gathered from values sampled per frame or in update callbacks.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/core/RectTransform.h"
#include "runtime/core/Tween.h"
#include "tween/TweenFixture.h"

namespace {

using rt::RectTransform;
using rt::Vec2;
using rt::Vec3;
using tweentest::TweenTest;

class ShortcutsTest : public TweenTest {
  protected:
    void SetUp() override {
        TweenTest::SetUp();
        // A moved, scaled parent, so that world and local placement differ.
        rt::GameObject& parent = Make("Parent");
        parent.Transform().SetAnchoredPosition({100, 50});
        // With this parent a child at local (x, y) sits at world (100 + 2x, 50 + 2y). World (300,
        // 200) is therefore local (100, 75), and a shortcut that mixed the two spaces would miss
        // its end.
        parent.Transform().SetLocalScale({2, 2, 1});
        target = &scene().CreateObject("Target", &parent).Transform();
    }
    RectTransform* target = nullptr;
};

// Compares each component on its own, with an absolute tolerance that absorbs the rounding of
// world-to-local conversion.
bool Near(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance &&
           std::abs(a.z - b.z) <= tolerance;
}

TEST_F(ShortcutsTest, PlacementShortcutsReachTheirEnds) {
    struct Case {
        const char* name;
        std::function<rt::TweenHandle(RectTransform&)> start;
        std::function<bool(const RectTransform&)> arrived;
    };
    const std::vector<Case> cases = {
        {"DOMove",
         [](RectTransform& t) {
             return rt::DOMove(t, {300, 200, 0}, 0.5f);
         },
         [](const RectTransform& t) {
             return Near(t.Position(), {300, 200, 0});
         }},
        {"DOMoveX", [](RectTransform& t) { return rt::DOMoveX(t, 40, 0.5f); },
         [](const RectTransform& t) {
             // Only x may move: y stays at 50, the world height of the parent's origin where the
             // object starts.
             return Near(t.Position(), {40, 50, 0});
         }},
        {"DOLocalMove",
         [](RectTransform& t) {
             return rt::DOLocalMove(t, {30, -20, 0}, 0.5f);
         },
         [](const RectTransform& t) {
             return Near(t.LocalPosition(), {30, -20, 0});
         }},
        {"DOLocalMoveY", [](RectTransform& t) { return rt::DOLocalMoveY(t, 7, 0.5f); },
         [](const RectTransform& t) {
             return Near(t.LocalPosition(), {0, 7, 0});
         }},
        {"DOAnchorPos",
         [](RectTransform& t) {
             return rt::DOAnchorPos(t, {5, 6}, 0.5f);
         },
         [](const RectTransform& t) {
             return t.AnchoredPosition() == Vec2{5, 6};
         }},
        {"DOAnchorPosX", [](RectTransform& t) { return rt::DOAnchorPosX(t, -9, 0.5f); },
         [](const RectTransform& t) {
             return t.AnchoredPosition() == Vec2{-9, 0};
         }},
        {"DOSizeDelta",
         [](RectTransform& t) {
             return rt::DOSizeDelta(t, {40, 30}, 0.5f);
         },
         [](const RectTransform& t) {
             return t.SizeDelta() == Vec2{40, 30};
         }},
        {"DOScale", [](RectTransform& t) { return rt::DOScale(t, 0.2f, 0.5f); },
         [](const RectTransform& t) {
             // The single number goes to all three axes, z included.
             return Near(t.LocalScale(), {0.2f, 0.2f, 0.2f});
         }},
        {"DOScaleY", [](RectTransform& t) { return rt::DOScaleY(t, 1.4f, 0.5f); },
         [](const RectTransform& t) {
             return Near(t.LocalScale(), {1, 1.4f, 1});
         }},
        {"DORotate", [](RectTransform& t) { return rt::DORotate(t, -360, 0.5f); },
         [](const RectTransform& t) { return t.LocalRotation() == -360; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object per case, so the end state of one shortcut cannot leak into the next.
        rt::GameObject& go = scene().CreateObject(c.name, &target->Owner());
        // Starting at local zero fixes the untouched axes that the single-axis cases expect, such
        // as {0, 7, 0}.
        go.Transform().SetLocalPosition({});
        RectTransform& t = go.Transform();
        int completions = 0;
        c.start(t).OnComplete([&] { ++completions; });
        // Four frames, half of the 0.5 s duration. A shortcut that jumped straight to its end
        // would fail the check that follows.
        Run(0.25);
        EXPECT_FALSE(c.arrived(t));
        Run(0.25);
        EXPECT_TRUE(c.arrived(t));
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(ShortcutsTest, ShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    target->SetLocalPosition({10, 20, 0});
    rt::DOShakePosition(*target, 2.5f, Vec3{20, 0, 0}, 10, 90);
    float widest = 0;
    // 40 frames of 0.0625 s are 2.5 s, the whole length of the shake, so the position after the
    // loop is the settled one.
    for (int i = 0; i < 40; ++i) {
        Frame();
        const Vec3 p = target->LocalPosition();
        EXPECT_NEAR(p.y, 20, 1e-3) << "a shake along x leaves y alone";
        widest = std::max(widest, std::abs(p.x - 10));
    }
    EXPECT_LE(widest, 20.01f);
    // A lower bound too, or a shake that hardly moved would pass.
    EXPECT_GT(widest, 5);
    EXPECT_TRUE(Near(target->LocalPosition(), {10, 20, 0}));
}

TEST_F(ShortcutsTest, PunchSwingsOutAndSettlesBack) {
    float widest = 1;
    rt::DOPunchScale(*target, {0.2f, 0, 0}, 0.5f, 1, 1).OnUpdate([&] {
        widest = std::max(widest, target->LocalScale().x);
    });
    Run(0.5);
    // The peak is the rest scale plus the punch, 1 + 0.2. The tolerance allows for a sampled peak
    // that falls slightly beside the true one.
    EXPECT_NEAR(widest, 1.2f, 0.02f);
    EXPECT_TRUE(Near(target->LocalScale(), {1, 1, 1}));
}

TEST_F(ShortcutsTest, LocalJumpArcsOverToItsEnd) {
    target->SetLocalPosition({0, 0, 0});
    float highest = 0;
    float lastX = 0;
    bool xOnlyGrows = true;
    rt::Sequence jump = rt::DOLocalJump(*target, {100, 50, 0}, 90, 1, 0.8f).OnUpdate([&] {
        const Vec3 p = target->LocalPosition();
        highest = std::max(highest, p.y);
        xOnlyGrows = xOnlyGrows && p.x >= lastX;
        lastX = p.x;
    });
    // 0.8 / 0.0625 is 12.8, which Run rounds to 13 frames or 0.8125 s, just past the end of the
    // jump.
    Run(0.8);
    EXPECT_FALSE(jump.IsActive());
    EXPECT_TRUE(Near(target->LocalPosition(), {100, 50, 0}));
    EXPECT_TRUE(xOnlyGrows);
    EXPECT_GT(highest, 90) << "the hop of 90 rides on the climb to 50";
    // 90 + 50 would need the top of the hop and the end of the climb at the same moment, but the
    // hop peaks earlier.
    EXPECT_LT(highest, 140);
}

TEST_F(ShortcutsTest, WorldJumpWithTwoHopsTouchesDownBetweenThem) {
    target->SetPosition({0, 0, 0});
    rt::DOJump(*target, {200, 0, 0}, 40, 2, 1);
    float lowestInMiddle = 1000;
    for (int i = 0; i < 16; ++i) {
        Frame();
        // Frame i ends at (i + 1) / 16 s, so this window spans 0.3125 s to 0.75 s. It holds the
        // landing at 0.5 s and leaves out the take-off and the final landing, which are low
        // anyway.
        if (i >= 4 && i <= 11) lowestInMiddle = std::min(lowestInMiddle, target->Position().y);
    }
    EXPECT_TRUE(Near(target->Position(), {200, 0, 0}));
    EXPECT_LT(lowestInMiddle, 10) << "the first hop lands before the second starts";
}

TEST_F(ShortcutsTest, ShortcutTweensDieWithTheirObject) {
    int completions = 0;
    rt::DOScale(*target, 3, 1).OnComplete([&] { ++completions; });
    rt::DOLocalJump(*target, {10, 0, 0}, 5, 1, 1).OnComplete([&] { ++completions; });
    Run(0.5);
    // Both tweens are halfway here. The second that follows would carry them past their ends if
    // they were still alive.
    scene().Destroy(target->Owner());
    Run(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine->Tweens().ActiveCount(), 0u);
}

}  // namespace
