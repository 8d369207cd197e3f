/*
 * Builds small boxes of children, runs the layout components on them and compares the resulting
 * rectangles with figures worked out by hand. Row, column and grid tests go through a table of
 * cases: the layout is forced at once and read back with PlacedIn, which turns transform
 * coordinates into distances from the parent's top-left corner. The tests for fitters and text run
 * whole frames instead, so they also cover the path on which a change is noticed and the layout is
 * rebuilt without being asked for.
 */
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "runtime/ui/ContentSizeFitter.h"
#include "runtime/ui/GridLayoutGroup.h"
#include "runtime/ui/HorizontalOrVerticalLayoutGroup.h"
#include "runtime/ui/LayoutElement.h"
#include "runtime/ui/LayoutRebuilder.h"
#include "runtime/ui/Text.h"

namespace {

using rt::GameObject;
using rt::Rect;
using rt::Vec2;

// A child's rectangle in its parent's space, measured from the parent's top-left corner
// (x right, y down), as layouts are usually described.
struct Placed {
    float left, top, width, height;
    // Floats are compared exactly, so expected values have to be ones the layout arithmetic
    // reaches without rounding, such as 82.5 or 137.5.
    bool operator==(const Placed&) const = default;
};

// GoogleTest finds this operator by argument lookup and uses it to print readable rectangles when
// a comparison fails, so it belongs in the same namespace as Placed.
std::ostream& operator<<(std::ostream& os, const Placed& p) {
    return os << "{" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << "}";
}

// The vertical axis is flipped by measuring from the parent's upper edge. With centred pivots, a
// 50x40 child at (-115, 70) in a 300x200 parent gives left -115 - 25 + 150 = 10 and top 100 - (70
// - 20 + 40) = 10. Rotation and scale of the child are not taken into account.
Placed PlacedIn(const GameObject& parent, const GameObject& child) {
    const Rect pr = parent.Transform().LocalRect();
    const Rect cr = child.Transform().LocalRect();
    const rt::Vec3 p = child.Transform().LocalPosition();
    return {p.x + cr.x - pr.x, (pr.y + pr.height) - (p.y + cr.y + cr.height), cr.width, cr.height};
}

class LayoutTest : public uitest::UITest {
  protected:
    // A 300 x 200 box with children of the given sizes.
    GameObject& Box(const std::vector<Vec2>& sizes) {
        GameObject& box = Make("Box", {300, 200});
        for (size_t i = 0; i < sizes.size(); ++i) {
            // The children keep the order of the sizes, so index i in a case's expected values
            // refers to the i-th size.
            Make("Item" + std::to_string(i), sizes[i], {}, &box);
        }
        return box;
    }
    // Forces the rebuild at once, so no frame is needed, then reads back every child in sibling
    // order, including those that the layout ignores.
    std::vector<Placed> Layout(GameObject& box) {
        rt::LayoutRebuilder::ForceRebuildLayoutImmediate(box.Transform());
        std::vector<Placed> out;
        for (size_t i = 0; i < box.ChildCount(); ++i) out.push_back(PlacedIn(box, box.Child(i)));
        return out;
    }
};

// One flag each for size control and expansion is applied to both width and height. The expected
// list holds one rectangle per child, in order.
struct RowCase {
    const char* name;
    bool vertical;
    bool controlSize;
    bool forceExpand;
    rt::TextAnchor alignment;
    std::vector<Placed> expected;
};

// Inside the padding 280x180 remain, and the children with their gap need 50 + 5 + 80 = 135.
// Centred, the row starts at 10 + (280 - 135) / 2 = 82.5; at the right it starts at 290 - 135 =
// 155. Expanded with sizes kept, the spare 145 is split into 72.5 per slot, so the second child
// starts at 10 + 50 + 72.5 + 5 = 137.5. With controlled sizes the empty children ask for nothing
// and share (280 - 5) / 2 = 137.5 each.
TEST_F(LayoutTest, RowsAndColumnsPlaceTheirChildren) {
    // Padding 10 all round, spacing 5, children 50x40 and 80x30.
    const RowCase cases[] = {
        {"row, sizes kept, upper left",
         false,
         false,
         false,
         rt::TextAnchor::UpperLeft,
         {{10, 10, 50, 40}, {65, 10, 80, 30}}},
        {"row, sizes kept, middle centre",
         false,
         false,
         false,
         rt::TextAnchor::MiddleCenter,
         {{82.5f, 80, 50, 40}, {137.5f, 85, 80, 30}}},
        {"row, sizes kept, lower right",
         false,
         false,
         false,
         rt::TextAnchor::LowerRight,
         {{155, 150, 50, 40}, {210, 160, 80, 30}}},
        {"row, controlled and expanded",
         false,
         true,
         true,
         rt::TextAnchor::UpperLeft,
         {{10, 10, 137.5f, 180}, {152.5f, 10, 137.5f, 180}}},
        {"row, expanded, sizes kept",
         false,
         false,
         true,
         rt::TextAnchor::UpperLeft,
         {{10, 10, 50, 40}, {137.5f, 10, 80, 30}}},
        {"column, sizes kept, upper centre",
         true,
         false,
         false,
         rt::TextAnchor::UpperCenter,
         {{125, 10, 50, 40}, {110, 55, 80, 30}}},
        {"column, controlled and expanded",
         true,
         true,
         true,
         rt::TextAnchor::UpperLeft,
         {{10, 10, 280, 87.5f}, {10, 102.5f, 280, 87.5f}}},
    };
    for (const RowCase& c : cases) {
        GameObject& box = Box({{50, 40}, {80, 30}});
        // Rows and columns share their settings through this base class, so one block of setters
        // serves both kinds.
        rt::HorizontalOrVerticalLayoutGroup* group = nullptr;
        if (c.vertical) {
            group = &box.AddComponent<rt::VerticalLayoutGroup>();
        } else {
            group = &box.AddComponent<rt::HorizontalLayoutGroup>();
        }
        group->SetPadding({10, 10, 10, 10});
        group->SetSpacing(5);
        group->SetChildAlignment(c.alignment);
        group->SetChildControlWidth(c.controlSize);
        group->SetChildControlHeight(c.controlSize);
        group->SetChildForceExpandWidth(c.forceExpand);
        group->SetChildForceExpandHeight(c.forceExpand);
        EXPECT_EQ(Layout(box), c.expected) << c.name;
        // Each case builds its own box, and the frame lets the destruction take effect before the
        // next one is made.
        scene().Destroy(box);
        Frame();
    }
}

TEST_F(LayoutTest, LayoutElementsShareOutTheRoom) {
    GameObject& box = Box({{0, 0}, {0, 0}, {0, 0}});
    auto& group = box.AddComponent<rt::HorizontalLayoutGroup>();
    // With expansion on, the fixed child would claim a share of the spare width as well and not
    // stay at 60.
    group.SetChildForceExpandWidth(false);
    auto& fixed = box.Child(0).AddComponent<rt::LayoutElement>();
    fixed.SetPreferredWidth(60);
    auto& flexible = box.Child(1).AddComponent<rt::LayoutElement>();
    flexible.SetFlexibleWidth(1);
    auto& ignored = box.Child(2).AddComponent<rt::LayoutElement>();
    ignored.SetIgnoreLayout(true);
    const auto placed = Layout(box);
    EXPECT_EQ(placed[0].width, 60);
    EXPECT_EQ(placed[1].left, 60);
    // The flexible child takes what the fixed one leaves: 300 - 60 = 240. All children start with
    // zero width, so both figures come from the layout.
    EXPECT_EQ(placed[1].width, 240);
    EXPECT_EQ(placed[2].width, 0) << "an ignored child keeps its own rectangle";
}

struct GridCase {
    const char* name;
    rt::GridLayoutGroup::Corner corner;
    rt::GridLayoutGroup::Axis axis;
    rt::GridLayoutGroup::Constraint constraint;
    // Zero means that the case sets no constraint count.
    int count;
    std::vector<Vec2> expectedTopLeft;  // of children 0, 1, 2, 3
};

// Neighbouring cells are 60 + 10 = 70 apart across and 40 + 10 = 50 down. Four columns take 4 * 60
// + 3 * 10 = 270 of the 300 units, and a fifth would need 340. The start corner mirrors the order
// only within the cells in use: from the upper right, child 0 is at 70 in a two column grid, not
// at the right edge of the box.
TEST_F(LayoutTest, GridFillsCellsFromItsCornerAlongItsAxis) {
    using G = rt::GridLayoutGroup;
    // Cells 60x40 with spacing 10 in a 300x200 box: four columns fit.
    const GridCase cases[] = {
        {"flexible, upper left, rows first",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         0,
         {{0, 0}, {70, 0}, {140, 0}, {210, 0}}},
        {"two columns",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         2,
         {{0, 0}, {70, 0}, {0, 50}, {70, 50}}},
        {"two columns from the upper right",
         G::Corner::UpperRight,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         2,
         {{70, 0}, {0, 0}, {70, 50}, {0, 50}}},
        {"two rows, columns first",
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         G::Constraint::FixedRowCount,
         2,
         {{0, 0}, {0, 50}, {70, 0}, {70, 50}}},
        {"two columns from the lower left",
         G::Corner::LowerLeft,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         2,
         {{0, 50}, {70, 50}, {0, 0}, {70, 0}}},
    };
    for (const GridCase& c : cases) {
        // The 1x1 sizes differ from the cell size on purpose of the check below: a width of 60
        // shows that the grid has resized the child.
        GameObject& box = Box({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
        auto& grid = box.AddComponent<rt::GridLayoutGroup>();
        grid.SetCellSize({60, 40});
        grid.SetSpacing({10, 10});
        grid.SetStartCorner(c.corner);
        grid.SetStartAxis(c.axis);
        grid.SetConstraint(c.constraint);
        if (c.count > 0) grid.SetConstraintCount(c.count);
        const auto placed = Layout(box);
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ((Vec2{placed[i].left, placed[i].top}), c.expectedTopLeft[i])
                << c.name << " child " << i;
            EXPECT_EQ(placed[i].width, 60);
        }
        scene().Destroy(box);
        Frame();
    }
}

TEST_F(LayoutTest, FitterGrowsWithItsContentAndLayoutsFollowChanges) {
    GameObject& list = Make("List", {200, 10});
    auto& column = list.AddComponent<rt::VerticalLayoutGroup>();
    column.SetSpacing(10);
    // The children keep their own height of 50, which is what the column adds up for its preferred
    // height.
    column.SetChildControlHeight(false);
    column.SetChildForceExpandHeight(false);
    list.AddComponent<rt::ContentSizeFitter>().SetVerticalFit(
        rt::ContentSizeFitter::FitMode::PreferredSize);
    Make("A", {200, 50}, {}, &list);
    Make("B", {200, 50}, {}, &list);
    Frame();
    // Two children and one gap make 50 + 10 + 50 = 110, replacing the initial height of 10.
    EXPECT_EQ(list.Transform().Size().y, 110);

    // A child added or hidden is taken into account before the next draw.
    GameObject& c = Make("C", {200, 50}, {}, &list);
    Frame();
    EXPECT_EQ(list.Transform().Size().y, 170);
    // Two children and two gaps lie above the new one: 2 * (50 + 10) = 120.
    EXPECT_EQ(PlacedIn(list, c).top, 120);
    list.Child(0).SetActive(false);
    Frame();
    // Hiding the first child removes its 50 units and one gap of 10, so 170 shrinks back to 110.
    EXPECT_EQ(list.Transform().Size().y, 110);
}

TEST_F(LayoutTest, TextOffersItsPreferredSize) {
    GameObject& label = Make("Label", {10, 10});
    auto& text = label.AddComponent<rt::Text>();
    text.SetFont(std::make_shared<uitest::FakeFont>());
    text.SetFontSize(20);
    text.SetText("Hello");
    auto& fitter = label.AddComponent<rt::ContentSizeFitter>();
    fitter.SetHorizontalFit(rt::ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(rt::ContentSizeFitter::FitMode::PreferredSize);
    Frame();
    EXPECT_EQ(label.Transform().Size(), (Vec2{50, 25}));
    text.SetText("Hello bingo");
    Frame();
    EXPECT_EQ(label.Transform().Size(), (Vec2{110, 25}));
}

}  // namespace
