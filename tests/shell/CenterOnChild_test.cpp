/*
 * Drives a strip of cells that snaps so that a chosen cell sits in the middle. Build makes a
 * viewport three cells wide over a longer content object, and the tests move the content by drag,
 * call or wheel, then read its x and the indexes reported through onCenter. Glides need time, so
 * most checks follow a RunSeconds of 0.35, while jumps are checked at once.
 */
#include <string>
#include <vector>

#include "runtime/ui/EventSystem.h"
#include "runtime/ui/GridLayoutGroup.h"
#include "runtime/ui/ScrollRect.h"
#include "shell/ShellFixture.h"
#include "shell/widgets/CenterOnChild.h"

namespace {

constexpr float kPitch = 100;  // cell 90 + spacing 10

class CenterOnChildTest : public shelltest::ShellFixture {
  protected:
    // A strip of `cells` cells, with or without its scroll view.
    bingo::CenterOnChild& Build(int cells, bool withScroll = true) {
        rt::GameObject& strip = scene().CreateObject("Strip", canvas);
        strip.Transform().SetSizeDelta({3 * kPitch, 100});
        content = &scene().CreateObject("Content", &strip);
        content->Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
        // With anchor and pivot at the left edge, x is 0 when the first cell is flush with the
        // strip's left side, and it goes negative as later cells come into view.
        content->Transform().SetPivot({0, 0.5f});
        // Five cells make 500 units behind a 300 unit strip, so x can run from 0 down to -200.
        content->Transform().SetSizeDelta({cells * kPitch, 100});
        auto& grid = content->AddComponent<rt::GridLayoutGroup>();
        grid.SetCellSize({90, 100});
        grid.SetSpacing({10, 0});
        for (int i = 0; i < cells; ++i) scene().CreateObject("Cell" + std::to_string(i), content);
        if (withScroll) strip.AddComponent<rt::ScrollRect>().SetContent(&content->Transform());
        auto& snapping = strip.AddComponent<bingo::CenterOnChild>();
        snapping.grid = rt::Ref<rt::GridLayoutGroup>(&grid);
        snapping.content = content->Handle();
        snapping.onCenter = [this](int index) { told.push_back(index); };
        // The grid, content and callback are all assigned before this first frame runs.
        Frame();
        return snapping;
    }
    float X() const { return content->Transform().AnchoredPosition().x; }
    void SetX(float x) { content->Transform().SetAnchoredPosition({x, 0}); }

    rt::GameObject* content = nullptr;
    std::vector<int> told;
};

TEST_F(CenterOnChildTest, TheFirstAndLastCellsAreMarginsAndARealeasedDragGlidesToTheNearest) {
    bingo::CenterOnChild& strip = Build(5);
    // Cell i is centred at -(i - 1) * 100, held between 0 and -200. Cell 3 gives -200, while cell
    // 4 would give -300 and is held at -200, so each end cell shares its neighbour's stop.
    EXPECT_EQ(strip.ChildrenPos(), (std::vector<float>{0, 0, -kPitch, -2 * kPitch, -2 * kPitch}));
    // An index past the last cell gives 0.
    EXPECT_EQ(strip.GetChildrenPos(7), 0);

    rt::PointerEventData drag(engine->Events());
    strip.OnBeginDrag(drag);
    SetX(-0.4f * kPitch);
    strip.OnEndDrag(drag);
    EXPECT_EQ(told, std::vector<int>{0}) << "ties go to the lower index";
    EXPECT_TRUE(strip.Centering());
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(strip.Centering());

    told.clear();
    strip.OnBeginDrag(drag);
    // -170 is 30 away from the stop at -200 and 70 from the one at -100. Cells 3 and 4 share the
    // nearer stop, and the lower index is reported.
    SetX(-1.7f * kPitch);
    strip.OnEndDrag(drag);
    RunSeconds(0.35);
    EXPECT_EQ(told, std::vector<int>{3});
    EXPECT_FLOAT_EQ(X(), -2 * kPitch);
}

TEST_F(CenterOnChildTest, ScrollingGlidesLocatingJumpsAndTheWheelStepsOneCell) {
    bingo::CenterOnChild& strip = Build(6);
    strip.ScrollTo(3);
    strip.ScrollTo(1);  // ignored while gliding
    RunSeconds(0.35);
    EXPECT_EQ(told, (std::vector<int>{3, 3})) << "told at the start and at the end";
    EXPECT_FLOAT_EQ(X(), -2 * kPitch);

    told.clear();
    strip.LocationTo(1);
    EXPECT_FLOAT_EQ(X(), 0);
    // A jump reports once, unlike ScrollTo, which reports at both ends of its glide.
    EXPECT_EQ(told, std::vector<int>{1});
    strip.LocationTo(6);
    EXPECT_FLOAT_EQ(X(), 0) << "out of range";

    rt::PointerEventData wheel(engine->Events());
    // A negative wheel step goes on to the next cell, here from cell 1 to cell 2 at -100.
    wheel.scrollDelta = {0, -1};
    strip.OnScroll(wheel);
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(X(), -kPitch);
    wheel.scrollDelta = {0, 1};
    // One step returns to cell 1; the other two must leave the strip there.
    for (int i = 0; i < 3; ++i) {
        strip.OnScroll(wheel);
        RunSeconds(0.35);
    }
    EXPECT_FLOAT_EQ(X(), 0) << "the first stop is the second cell";
}

TEST_F(CenterOnChildTest, AStripWithoutItsScrollViewSaysSoAndStaysStill) {
    bingo::CenterOnChild& strip = Build(5, false);
    EXPECT_TRUE(strip.ChildrenPos().empty());
    strip.ScrollTo(2);
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_TRUE(told.empty());
    bool logged = false;
    for (const std::string& line : logLines)
        logged |= line.find("has no scroll view") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
