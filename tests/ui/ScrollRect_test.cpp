/*
 * Scrolls a wide strip inside a narrower view by drag, wheel and normalised position and checks
 * where the strip ends up. SetUp builds one horizontal ScrollRect, and the tests read the result
 * as the content's anchored x. That x runs from 0 at the start down to -600 at the end, because
 * 1000 units of content pass through a view of 400.
 */
#include <vector>

#include "UITestSupport.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/ScrollRect.h"

namespace {

using rt::GameObject;
using rt::ScrollRect;
using rt::Vec2;

// A 400 x 200 view with a 1000 x 200 strip whose left edge starts at the view's left edge.
class ScrollRectTest : public uitest::UITest {
  protected:
    // The base fixture has to be set up first, since the objects are made through it.
    void SetUp() override {
        UITest::SetUp();
        view = &MakeImage("View", {400, 200});
        view->AddComponent<rt::RectMask2D>();
        scroll = &view->AddComponent<ScrollRect>();
        content = &Make("Content", {1000, 200}, {}, view);
        // Anchor and pivot both sit on the left edge, so an anchored x of 0 means that the two
        // left edges meet.
        content->Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
        content->Transform().SetPivot({0, 0.5f});
        content->Transform().SetAnchoredPosition({0, 0});
        scroll->SetContent(&content->Transform());
        scroll->SetVertical(false);
        scroll->onValueChanged.AddListener([this](Vec2 p) { positions.push_back(p); });
        Frame();
    }
    float X() const { return content->Transform().AnchoredPosition().x; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // These point to objects that live in the scene; the fixture does not own them.
    GameObject* view = nullptr;
    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vec2> positions;
};

TEST_F(ScrollRectTest, ClampedMovementStopsAtTheEdges) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    Drag(At({0, 0}), At({-300, 0}));
    EXPECT_FLOAT_EQ(X(), -300);
    // Scrolled by 300 of the 600 available units, the position is halfway.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-4f);
    ASSERT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back().x, 0.5f, 1e-4f);

    Drag(At({0, 0}), At({-500, 0}));
    // Another 500 units would lead from -300 to -800, so the clamp holds the content at -600.
    EXPECT_FLOAT_EQ(X(), -600) << "the right end reaches the view's right edge";
    Drag(At({-100, 0}), At({190, 0}), 8);
    // The full 290 units count, including the part before the drag threshold: -600 + 290 = -310.
    EXPECT_FLOAT_EQ(X(), -310);
    Drag(At({-100, 0}), At({300, 0}), 8);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ElasticEdgeStretchesThenSpringsBack) {
    scroll->SetInertia(false);
    // The events are sent one by one, because the stretched position has to be read while the
    // pointer is still down.
    Pointer(rt::PointerEvent::Type::Down, At({0, 0}));
    Frame();
    Pointer(rt::PointerEvent::Type::Move, At({200, 0}));
    Frame();
    const float stretched = X();
    EXPECT_GT(stretched, 0);
    EXPECT_LT(stretched, 200) << "pulled past the edge, the content lags behind";
    Pointer(rt::PointerEvent::Type::Up, At({200, 0}));
    Frames(90);
    EXPECT_NEAR(X(), 0, 0.5f);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAndSlowsDown) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag(At({0, 0}), At({-120, 0}), 4);
    const float released = X();
    const float speed = scroll->Velocity().x;
    EXPECT_LT(speed, 0);
    Frame();
    EXPECT_LT(X(), released) << "still moving after release";
    Frames(10);
    // Velocity is negative when moving left, so a greater value means a slower one.
    EXPECT_GT(scroll->Velocity().x, speed) << "slower";
    Frames(600);
    // The comparison is exact: the speed has to end at zero and not merely become very small.
    EXPECT_EQ(scroll->Velocity().x, 0);
    EXPECT_GE(X(), -600);
}

TEST_F(ScrollRectTest, NormalisedPositionMovesTheContent) {
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(X(), -600);
    scroll->SetNormalizedPosition({0.25f, 0});
    EXPECT_FLOAT_EQ(X(), -150);
    // Content narrower than the view has nothing to scroll: it goes back to the start.
    content->Transform().SetSizeDelta({300, 200});
    scroll->SetHorizontalNormalizedPosition(0.7f);
    EXPECT_FLOAT_EQ(X(), 0);
    // The hidden width would be 300 - 400 = -100 here, so the position reads as 0 and not as a
    // fraction of it.
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, AViewGrowingFromNothingKeepsItsContentInPlace) {
    // A dialog that grows in from scale 0 carries its scroll view along.
    view->Transform().SetLocalScale({0, 0, 1});
    // At scale 0 the view has no extent on the canvas, yet the frames run in that state must not
    // shift the content's offset.
    Frames(10);
    EXPECT_FLOAT_EQ(X(), 0);
    view->Transform().SetLocalScale({0.5f, 0.5f, 1});
    Frames(10);
    view->Transform().SetLocalScale({1, 1, 1});
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(ScrollRectTest, WheelScrollsBySensitivity) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetScrollSensitivity(10);
    events().Scroll(At({0, 0}), {0, 3});
    // Three wheel steps at sensitivity 10 give 30 units. The strip has vertical scrolling off, so
    // they are applied to x, towards the end.
    EXPECT_FLOAT_EQ(X(), -30) << "a horizontal strip turns the wheel into sideways movement";
}

}  // namespace
