/*
 * Drives pointer input through the UI event system and checks which object receives it. Images,
 * groups, masks and nested canvases are placed around the canvas centre, then a point from At is
 * either looked up with a raycast or sent as taps, drags and single pointer events. Results are
 * read from click counters, from button state and colour, or from the text log that EventRecorder
 * components fill. Later siblings lie above earlier ones, so the order in which objects are made
 * is part of the setup.
 */
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/EventHandlers.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/ScrollRect.h"

namespace {

using rt::GameObject;
using rt::PointerEvent;
using rt::PointerEventData;
using rt::Vec2;

// Writes every pointer event it receives, tagged with its object's name.
class EventRecorder : public rt::Behaviour,
                      public rt::IPointerDownHandler,
                      public rt::IPointerUpHandler,
                      public rt::IPointerClickHandler,
                      public rt::IBeginDragHandler,
                      public rt::IDragHandler,
                      public rt::IEndDragHandler {
  public:
    // The log is held by reference and shared by several recorders, so it has to outlive the
    // events sent to them, and its entries keep the order of delivery across objects.
    explicit EventRecorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin-drag"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end-drag"); }

  private:
    // The tag names the object that handled the event, which need not be the one under the
    // pointer.
    void Write(const std::string& what) { log_.push_back(GetGameObject().Name() + ":" + what); }
    std::vector<std::string>& log_;
};

class EventSystemTest : public uitest::UITest {};

TEST_F(EventSystemTest, RaycastFindsTheTopmostTargetThatLetsThePointerThrough) {
    GameObject& back = MakeImage("Back", {400, 400});
    GameObject& front = MakeImage("Front", {100, 100});
    GameObject& ghost = MakeImage("Ghost", {100, 100});
    // Ghost is the last sibling and as large as Front, so it would win at the centre if it still
    // counted as a target.
    ghost.GetComponent<rt::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(events().RaycastTop(At({0, 0})), &front) << "later siblings are drawn on top";
    // Front reaches 50 units from the centre and Back 200, so 150 hits Back alone and 300 misses
    // both.
    EXPECT_EQ(events().RaycastTop(At({150, 0})), &back);
    EXPECT_EQ(events().RaycastTop(At({300, 0})), nullptr);

    front.SetActive(false);
    EXPECT_EQ(events().RaycastTop(At({0, 0})), &back) << "inactive objects are not hit";
    front.SetActive(true);

    // A group that does not block raycasts lets the pointer through everything beneath it.
    auto& group = front.AddComponent<rt::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    // Child is drawn above Front but inherits its group, so the pointer passes through both and
    // lands on Back.
    GameObject& child = MakeImage("Child", {50, 50}, {}, &front);
    EXPECT_EQ(events().RaycastTop(At({0, 0})), &back);
    // ...unless a group below ignores the groups above it.
    auto& inner = child.AddComponent<rt::CanvasGroup>();
    inner.SetIgnoreParentGroups(true);
    EXPECT_EQ(events().RaycastTop(At({0, 0})), &child);
    // Hits are listed from the top down. Front stays out, because only the child's own group
    // stopped listening to the one on Front.
    EXPECT_EQ(events().RaycastAll(At({0, 0})), (std::vector<GameObject*>{&child, &back}));
}

TEST_F(EventSystemTest, RaycastFollowsRotationScaleAndMasks) {
    GameObject& bar = MakeImage("Bar", {200, 20});
    bar.Transform().SetLocalRotation(90);
    // Turned by 90 degrees, the 200x20 bar reaches 100 units up and down but only 10 sideways, so
    // (0, 80) is inside and (80, 0) is outside.
    EXPECT_EQ(events().RaycastTop(At({0, 80})), &bar) << "turned upright";
    EXPECT_EQ(events().RaycastTop(At({80, 0})), nullptr);
    bar.Transform().SetLocalScale({1, 1, 1});
    bar.Transform().SetLocalRotation(0);
    bar.Transform().SetLocalScale({2, 2, 1});
    // Doubling the width moves the right edge from 100 to 200, so 190 is hit only if the scale is
    // applied.
    EXPECT_EQ(events().RaycastTop(At({190, 0})), &bar) << "scaled to 400 wide";

    GameObject& view = Make("View", {100, 100}, {0, 200});
    view.AddComponent<rt::RectMask2D>();
    GameObject& item = MakeImage("Item", {300, 50}, {}, &view);
    // View spans x from -50 to 50 and Item from -150 to 150. At 40 the point is inside both; at
    // 120 it is inside Item but cut off by the mask.
    EXPECT_EQ(events().RaycastTop(At({40, 200})), &item);
    EXPECT_EQ(events().RaycastTop(At({120, 200})), nullptr) << "the hidden part is not hit";
    // The centre is that of the whole item, not of its visible part, and comes in the same
    // coordinates as At, so it can be passed straight to Tap.
    EXPECT_EQ(events().CanvasCenterOf(item).x, At({0, 200}).x);
    EXPECT_EQ(events().CanvasCenterOf(item).y, At({0, 200}).y);
}

TEST_F(EventSystemTest, CoveredButtonDoesNotReact) {
    GameObject& button = MakeImage("Button", {100, 60});
    int clicks = 0;
    button.AddComponent<rt::Button>().onClick.AddListener([&] { ++clicks; });
    Tap(events().CanvasCenterOf(button));
    EXPECT_EQ(clicks, 1);
    // This later sibling covers the whole canvas at its reference size, so the second tap ends on
    // it and the count stays at 1.
    MakeImage("Mask", {1334, 750});
    Tap(events().CanvasCenterOf(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ANestedCanvasLayerComesAboveAMaskAndTakesTapsOnlyWithARaycaster) {
    GameObject& view = Make("View", {200, 200});
    view.AddComponent<rt::RectMask2D>();
    GameObject& button = MakeImage("Button", {100, 60}, {}, &view);
    int clicks = 0;
    button.AddComponent<rt::Button>().onClick.AddListener([&] { ++clicks; });
    GameObject& mask = MakeImage("Mask", {1334, 750});
    // Button sits inside View, an earlier sibling of Mask, so by hierarchy order it lies below the
    // mask.
    EXPECT_EQ(events().RaycastTop(At({0, 0})), &mask);

    auto& layer = button.AddComponent<rt::Canvas>();
    EXPECT_EQ(events().RaycastTop(At({0, 0})), &mask) << "a canvas without its own sorting";
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(1);
    EXPECT_EQ(events().RaycastTop(At({0, 0})), &mask) << "drawn on top, but no raycaster";
    Frame();
    ASSERT_FALSE(renderer().draws.empty());
    // The first vertex of the last draw tells the two images apart: the 100 wide button starts at
    // x -50, the 1334 wide mask at -667.
    EXPECT_EQ(renderer().draws.back().vertices.front().position.x, At({-50, 0}).x)
        << "the button is drawn last";

    button.AddComponent<rt::GraphicRaycaster>();
    Tap(events().CanvasCenterOf(button));
    EXPECT_EQ(clicks, 1);
    // The point is 120 above the centre, past the button's half height of 30, so the raised layer
    // does not answer and the mask does.
    EXPECT_EQ(events().RaycastTop(At({0, 120})), &mask) << "only the layer's own rectangle";
    button.Transform().SetLocalPosition({0, 130, 0});
    // The button now spans y from 100 to 160 while View ends at 100, so the point is within the
    // button's rectangle but outside the mask that still clips it.
    EXPECT_EQ(events().RaycastTop(At({0, 130})), &mask) << "still clipped by the view above";

    // A layer of a higher order comes above the first.
    button.Transform().SetLocalPosition({});
    GameObject& cover = MakeImage("Cover", {40, 40});
    auto& coverLayer = cover.AddComponent<rt::Canvas>();
    coverLayer.SetOverrideSorting(true);
    coverLayer.SetSortingOrder(2);
    cover.AddComponent<rt::GraphicRaycaster>();
    EXPECT_EQ(events().RaycastTop(At({0, 0})), &cover);
    // Order 0 puts Cover below the button's layer of order 1, although Cover is the later sibling.
    coverLayer.SetSortingOrder(0);
    EXPECT_EQ(events().RaycastTop(At({0, 0})), &button);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler) {
    std::vector<std::string> log;
    GameObject& panel = MakeImage("Panel", {300, 300});
    panel.AddComponent<EventRecorder>(log);
    // Icon has no handlers of its own, so the events that hit it climb to the recorder on Panel
    // and are logged under Panel's name.
    GameObject& icon = MakeImage("Icon", {50, 50}, {}, &panel);
    Tap(events().CanvasCenterOf(icon));
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameHandlerWithoutDrag) {
    std::vector<std::string> log;
    GameObject& a = MakeImage("A", {100, 100}, {-100, 0});
    a.AddComponent<EventRecorder>(log);
    GameObject& b = MakeImage("B", {100, 100}, {100, 0});
    b.AddComponent<EventRecorder>(log);

    Pointer(PointerEvent::Type::Down, At({-100, 0}));
    // The release is delivered to A, which took the press, although the pointer is over B by then.
    // B gets neither an up nor a click.
    Pointer(PointerEvent::Type::Up, At({100, 0}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up"})) << "released elsewhere";

    // Moving less than the threshold (20 output pixels) keeps it a click.
    log.clear();
    // At the reference size 15 units are 15 output pixels, which stays under the threshold. Only
    // the ends of the log are compared here.
    Drag(At({-100, 0}), At({-85, 0}));
    EXPECT_EQ(log.front(), "A:down");
    EXPECT_EQ(log.back(), "A:click");

    // Further, a drag starts and no click follows, even back on the object.
    log.clear();
    Pointer(PointerEvent::Type::Down, At({-100, 0}));
    Pointer(PointerEvent::Type::Move, At({-70, 0}));
    Pointer(PointerEvent::Type::Move, At({-100, 0}));
    Pointer(PointerEvent::Type::Up, At({-100, 0}));
    Frame();
    // The first move covers 30 pixels and begins the drag, and each of the two moves is reported
    // as a drag. On release, up comes before end-drag.
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:begin-drag", "A:drag", "A:drag", "A:up",
                                             "A:end-drag"}));
}

TEST_F(EventSystemTest, DragThresholdIsMeasuredInOutputPixels) {
    // At twice the reference size, 15 canvas units are 30 output pixels.
    renderer().output = {2668, 1500};
    std::vector<std::string> log;
    MakeImage("A", {100, 100}).AddComponent<EventRecorder>(log);
    Frame();
    Drag(At({0, 0}), At({15, 0}), 1);
    // The entry right after the press shows that the drag began. The same 15 units at the
    // reference size would have stayed a click.
    EXPECT_EQ(log[1], "A:begin-drag");
}

TEST_F(EventSystemTest, ScrollViewTakesTheDragFromAButtonInside) {
    GameObject& view = MakeImage("View", {400, 200});
    auto& scroll = view.AddComponent<rt::ScrollRect>();
    view.AddComponent<rt::RectMask2D>();
    // Centred at 400 and 1200 wide, the content starts at -200, exactly the view's left edge. The
    // button at -400 within it therefore begins at the view's centre.
    GameObject& content = Make("Content", {1200, 200}, {400, 0}, &view);
    scroll.SetContent(&content.Transform());
    scroll.SetVertical(false);
    scroll.SetMovementType(rt::ScrollRect::MovementType::Clamped);
    // Without inertia the content rests where the drag left it, so its position can be compared
    // with an exact distance.
    scroll.SetInertia(false);
    GameObject& button = MakeImage("Button", {100, 100}, {-400, 0}, &content);
    int clicks = 0;
    button.AddComponent<rt::Button>().onClick.AddListener([&] { ++clicks; });
    Frame();

    const Vec2 start = events().CanvasCenterOf(button);
    // The press lands on the button, but the movement belongs to the ScrollRect above it, so the
    // content scrolls and the button does not click.
    Drag(start, start - Vec2{150, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content.Transform().AnchoredPosition().x, 400 - 150, 0.01f);
    // The button has moved left with the content, so its centre is worked out again. A plain tap
    // still clicks after the earlier drag.
    Tap(events().CanvasCenterOf(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, NonInteractableGroupDisablesTheButtonsBeneath) {
    GameObject& dialog = Make("Dialog", {600, 400});
    auto& group = dialog.AddComponent<rt::CanvasGroup>();
    GameObject& ok = MakeImage("Ok", {100, 50}, {}, &dialog);
    auto& button = ok.AddComponent<rt::Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    group.SetInteractable(false);
    Frame();
    Tap(events().CanvasCenterOf(ok));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.CurrentState(), rt::Selectable::SelectionState::Disabled);
    // The tint is compared only after several frames, so that a gradual colour change has time to
    // reach its end value.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(ok.GetComponent<rt::Image>()->RendererColor(), button.Colors().disabledColor);

    group.SetInteractable(true);
    Tap(events().CanvasCenterOf(ok));
    EXPECT_EQ(clicks, 1);
    // The button's own flag is enough to stop clicks, even while the group above it allows them.
    button.SetInteractable(false);
    Tap(events().CanvasCenterOf(ok));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ButtonTintsWhilePressedAndListenersCanBeRemoved) {
    GameObject& go = MakeImage("Button", {100, 50});
    auto& button = go.AddComponent<rt::Button>();
    std::vector<int> calls;
    const rt::ListenerId first = button.onClick.AddListener([&] { calls.push_back(1); });
    button.onClick.AddListener([&] { calls.push_back(2); });
    Frame();
    Pointer(PointerEvent::Type::Down, At({0, 0}));
    // The pointer stays down through these frames, so the pressed colour is reached before the
    // release.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(go.GetComponent<rt::Image>()->RendererColor(), button.Colors().pressedColor);
    Pointer(PointerEvent::Type::Up, At({0, 0}));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(go.GetComponent<rt::Image>()->RendererColor(), button.Colors().normalColor);
    // Both listeners run once, in the order in which they were added.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    button.onClick.RemoveListener(first);
    Tap(At({0, 0}));
    // The second tap adds only a 2, since the id returned by AddListener removed just the first
    // listener.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST_F(EventSystemTest, AnObjectDestroyedByItsOwnClickIsSafe) {
    GameObject& go = MakeImage("Close", {100, 50});
    // The listener destroys the very object whose click is still being delivered, so the dispatch
    // has to cope with its target going away during the call.
    go.AddComponent<rt::Button>().onClick.AddListener([&] { scene().Destroy(go); });
    Tap(At({0, 0}));
    Frame();
    EXPECT_EQ(scene().Find("Canvas/Close"), nullptr);
    // This tap has no expectation of its own: the test passes if input on the now empty place runs
    // through without reaching the destroyed button.
    Tap(At({0, 0}));
}

}  // namespace
