// The snapping strips under a finger and the wheel: the tweened strip of equal cells with its
// margin cells, and the two strips that ease per frame, in a row and in a column.
#include <string>
#include <vector>

#include "runtime/core/Scene.h"
#include "runtime/ui/GridLayoutGroup.h"
#include "runtime/ui/HorizontalOrVerticalLayoutGroup.h"
#include "runtime/ui/LayoutElement.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/ScrollRect.h"
#include "shell/widgets/CenterOnChild.h"
#include "shell/widgets/HorizontalCenterOnChild.h"
#include "shell/widgets/VerticalCenterOnChild.h"
#include "widgets/WidgetFixture.h"

namespace widgettest {
namespace {

constexpr rt::Vec2 kMiddle{667, 375};
constexpr float kPitch = 200;  // cells of 180 and a spacing of 20
constexpr int kCells = 7;

// A viewport three cells wide in the middle of the screen, holding the content.
rt::GameObject& BuildView(rt::GameObject& canvas, rt::Vec2 size) {
    rt::GameObject& view = AddTouchBox(canvas, "Strip", {}, size);
    view.AddComponent<rt::RectMask2D>();
    return view;
}

rt::GameObject& BuildContent(rt::GameObject& view, rt::Vec2 anchor, rt::Vec2 size) {
    rt::GameObject& content = view.GetScene().CreateObject("Content", &view);
    content.Transform().SetAnchors(anchor, anchor);
    content.Transform().SetPivot(anchor);
    content.Transform().SetSizeDelta(size);
    return content;
}

// Cells whose preferred size along the strip is 180.
void AddCells(rt::GameObject& content) {
    for (int i = 0; i < kCells; ++i) {
        rt::GameObject& cell = AddTouchBox(content, "Cell" + std::to_string(i), {}, {180, 180});
        auto& element = cell.AddComponent<rt::LayoutElement>();
        element.SetPreferredWidth(180);
        element.SetPreferredHeight(180);
    }
}

class TweenedStripTest : public WidgetTest {
  protected:
    void Build() {
        Start([this](rt::GameObject& canvas) {
            rt::GameObject& view = BuildView(canvas, {3 * kPitch, 200});
            content = &BuildContent(view, {0, 0.5f}, {kCells * kPitch, 200});
            auto& grid = content->AddComponent<rt::GridLayoutGroup>();
            grid.SetCellSize({180, 180});
            grid.SetSpacing({20, 0});
            grid.SetConstraint(rt::GridLayoutGroup::Constraint::FixedRowCount);
            grid.SetConstraintCount(1);
            AddCells(*content);
            view.AddComponent<rt::ScrollRect>().SetContent(&content->Transform());
            strip = &view.AddComponent<bingo::CenterOnChild>();
            strip->grid = rt::Ref<rt::GridLayoutGroup>(&grid);
            strip->content = content->Handle();
            strip->onCenter = [this](int index) { told.push_back(index); };
        });
    }
    float X() const { return content->Transform().AnchoredPosition().x; }

    rt::GameObject* content = nullptr;
    bingo::CenterOnChild* strip = nullptr;
    std::vector<int> told;
};

TEST_F(TweenedStripTest, AFingerLetGoGlidesToTheNearestCellAndTheWheelStepsOne) {
    Build();
    // 1.7 cells to the left: the fourth place (-2 cells) is the nearest.
    Swipe({kMiddle.x + 200, kMiddle.y}, {kMiddle.x - 140, kMiddle.y + 6});
    EXPECT_EQ(told, std::vector<int>{3});
    Wait(0.35);
    EXPECT_FLOAT_EQ(X(), -2 * kPitch);

    Wheel(kMiddle, -1);
    Wait(0.35);
    EXPECT_FLOAT_EQ(X(), -3 * kPitch);
    // Far to the right the content stops at its first margin: the first real cell in the middle.
    Swipe({kMiddle.x - 250, kMiddle.y}, {kMiddle.x + 400, kMiddle.y});
    Wait(0.35);
    EXPECT_FLOAT_EQ(X(), 0);
    Wheel(kMiddle, 1);
    Wait(0.35);
    EXPECT_FLOAT_EQ(X(), 0) << "nothing before the first cell";
    EXPECT_EQ(told.back(), 0);
}

class EasedStripTest : public WidgetTest {
  protected:
    // A row (or a column) of seven cells at a pitch of 200 in a view of three.
    template <class Strip, class Layout>
    Strip& Build(bool row, bool withLayout = true) {
        Strip* made = nullptr;
        Start([&](rt::GameObject& canvas) {
            const rt::Vec2 view = row ? rt::Vec2{3 * kPitch, 200} : rt::Vec2{200, 3 * kPitch};
            rt::GameObject& strip = BuildView(canvas, view);
            content = &BuildContent(
                strip, row ? rt::Vec2{0, 0.5f} : rt::Vec2{0.5f, 1},
                row ? rt::Vec2{kCells * kPitch, 200} : rt::Vec2{200, kCells * kPitch});
            auto& layout = content->AddComponent<Layout>();
            layout.SetSpacing(20);
            layout.SetChildForceExpandWidth(false);
            layout.SetChildForceExpandHeight(false);
            AddCells(*content);
            auto& scroll = strip.AddComponent<rt::ScrollRect>();
            scroll.SetContent(&content->Transform());
            scroll.SetHorizontal(row);
            scroll.SetVertical(!row);
            made = &strip.AddComponent<Strip>();
            if (withLayout) made->grid = rt::Ref<rt::HorizontalOrVerticalLayoutGroup>(&layout);
            made->onCenter = [this](rt::GameObject& child) { told.push_back(child.Name()); };
        });
        return *made;
    }
    rt::Vec2 At() const { return content->Transform().AnchoredPosition(); }

    rt::GameObject* content = nullptr;
    std::vector<std::string> told;
};

TEST_F(EasedStripTest, ARowEasesToTheNearestCellAFingerInterruptsAndTheWheelSteps) {
    auto& strip = Build<bingo::HorizontalCenterOnChild, rt::HorizontalLayoutGroup>(true);
    ASSERT_EQ(strip.ChildrenPos().size(), static_cast<size_t>(kCells));
    EXPECT_FLOAT_EQ(strip.ChildrenPos()[3], -3 * kPitch);

    Swipe({kMiddle.x + 200, kMiddle.y}, {kMiddle.x - 140, kMiddle.y});
    EXPECT_EQ(told, std::vector<std::string>{"Cell2"});
    EXPECT_TRUE(strip.Centering());
    Wait(0.2);
    EXPECT_GT(At().x, -2 * kPitch) << "still on its way";
    Wait(1.5);
    EXPECT_FALSE(strip.Centering());
    EXPECT_FLOAT_EQ(At().x, -2 * kPitch);

    // A finger during the glide takes over; let go, the strip settles where it then is.
    Wheel(kMiddle, -1);
    EXPECT_EQ(told.back(), "Cell3");
    Wait(0.05);
    Swipe({kMiddle.x, kMiddle.y}, {kMiddle.x + 150, kMiddle.y});
    Wait(1.5);
    EXPECT_FLOAT_EQ(At().x, -2 * kPitch);
    EXPECT_EQ(told.back(), "Cell2");

    // A turn while gliding counts from where the strip is going.
    Wheel(kMiddle, -1);
    Wheel(kMiddle, -1);
    Wait(1.5);
    EXPECT_FLOAT_EQ(At().x, -4 * kPitch);
    for (int i = 0; i < 5; ++i) Wheel(kMiddle, -1);
    Wait(1.5);
    EXPECT_FLOAT_EQ(At().x, -6 * kPitch) << "the last cell is the end";
}

TEST_F(EasedStripTest, AColumnSettlesOnTheNearestRowAfterAFingerPushesItUp) {
    auto& strip = Build<bingo::VerticalCenterOnChild, rt::VerticalLayoutGroup>(false);
    EXPECT_FLOAT_EQ(strip.ChildrenPos()[2], 2 * kPitch);
    // 2.3 rows up: the third row is the nearest.
    Swipe({kMiddle.x, kMiddle.y - 230}, {kMiddle.x, kMiddle.y + 230});
    Wait(1.5);
    EXPECT_EQ(told, std::vector<std::string>{"Cell2"});
    EXPECT_FLOAT_EQ(At().y, 2 * kPitch);
    Wheel(kMiddle, 1);
    Wait(1.5);
    EXPECT_FLOAT_EQ(At().y, kPitch) << "the wheel up shows the row above";
}

TEST_F(EasedStripTest, AStripWithoutItsLayoutSaysSoAndNeverSnaps) {
    auto& strip = Build<bingo::HorizontalCenterOnChild, rt::HorizontalLayoutGroup>(true, false);
    EXPECT_TRUE(Logged("Strip: the strip has no layout of its children"));
    EXPECT_TRUE(strip.ChildrenPos().empty());
    strip.ScrollTo(2);
    Wait(1);
    EXPECT_FLOAT_EQ(At().x, 0);
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace widgettest
