// The four-page carousel: it opens on the page kept in the preferences, pages with its arrows,
// a swipe and the wheel, stops at both ends without moving and hides the arrow of each end.
#include "runtime/core/PrefStore.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Button.h"
#include "shell/widgets/SetCenterPos.h"
#include "widgets/WidgetFixture.h"

namespace widgettest {
namespace {

constexpr float kPage = 1478;
constexpr rt::Vec2 kLeftArrow{60, 375};
constexpr rt::Vec2 kRightArrow{1274, 375};
constexpr rt::Vec2 kMiddle{667, 375};

class CarouselTest : public WidgetTest {
  protected:
    // A carousel over the whole screen, opened with `storedPage` kept from an earlier run.
    void Build(int storedPage) {
        rt::Prefs().SetInt("lastPosToo", storedPage);
        Start([this](rt::GameObject& canvas) {
            rt::GameObject& carousel = AddTouchBox(canvas, "Carousel", {}, {1334, 750});
            content = &carousel.GetScene().CreateObject("Pages", &carousel);
            for (int i = 0; i < 4; ++i) {
                AddTouchBox(*content, "Page" + std::to_string(i), {kPage * i, 0}, {1334, 750});
            }
            auto arrow = [&](const char* name, rt::Vec2 at) {
                rt::GameObject& object =
                    AddTouchBox(canvas, name, {at.x - kMiddle.x, at.y - kMiddle.y}, {100, 100});
                return rt::Ref<rt::Button>(&object.AddComponent<rt::Button>());
            };
            pager = &carousel.AddComponent<bingo::SetCenterPos>();
            pager->toMove_Content = content->Handle();
            pager->left_Btn = arrow("Left", kLeftArrow);
            pager->right_Btn = arrow("Right", kRightArrow);
        });
    }
    float X() const { return content->Transform().LocalPosition().x; }
    bool ArrowShown(const rt::Ref<rt::Button>& arrow) const {
        return arrow->GetGameObject().ActiveSelf();
    }
    int Stored() const { return rt::Prefs().GetInt("lastPosToo", -1); }

    rt::GameObject* content = nullptr;
    bingo::SetCenterPos* pager = nullptr;
};

TEST_F(CarouselTest, OpensOnTheKeptPageAndTheArrowsPageUntilTheEnd) {
    Build(2);
    EXPECT_EQ(pager->CurrIndex(), 2);
    EXPECT_FLOAT_EQ(X(), -2 * kPage);
    EXPECT_TRUE(ArrowShown(pager->left_Btn));
    EXPECT_TRUE(ArrowShown(pager->right_Btn));

    Tap(kRightArrow);
    EXPECT_TRUE(pager->Moving());
    Tap(kLeftArrow);  // ignored while the page moves
    Wait(0.5);
    EXPECT_FALSE(pager->Moving());
    EXPECT_EQ(pager->CurrIndex(), 3);
    EXPECT_FLOAT_EQ(X(), -3 * kPage);
    EXPECT_EQ(Stored(), 3);
    EXPECT_FALSE(ArrowShown(pager->right_Btn));

    // On the last page a further move is refused at once, without a slide.
    Wheel(kMiddle, -1);
    EXPECT_FALSE(pager->Moving());
    EXPECT_EQ(pager->CurrIndex(), 3);
    EXPECT_FLOAT_EQ(X(), -3 * kPage);
    EXPECT_FALSE(ArrowShown(pager->right_Btn));
}

TEST_F(CarouselTest, ASwipeFollowsTheFingerAndTheFirstPageHidesTheLeftArrow) {
    Build(0);
    EXPECT_FALSE(ArrowShown(pager->left_Btn));
    Swipe({900, 375}, {500, 380});
    Wait(0.5);
    EXPECT_EQ(pager->CurrIndex(), 1) << "to the left: the next page";
    EXPECT_FLOAT_EQ(X(), -kPage);
    EXPECT_TRUE(ArrowShown(pager->left_Btn));
    Swipe({500, 375}, {900, 370});
    Wait(0.5);
    EXPECT_EQ(pager->CurrIndex(), 0);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(ArrowShown(pager->left_Btn));
    Wheel(kMiddle, 1);
    EXPECT_EQ(pager->CurrIndex(), 0);
    EXPECT_EQ(Stored(), 0);
}

TEST_F(CarouselTest, AKeptPageOutOfRangeOpensTheNearestEnd) {
    Build(9);
    EXPECT_EQ(pager->CurrIndex(), 3);
    EXPECT_FLOAT_EQ(X(), -3 * kPage);
    EXPECT_FALSE(ArrowShown(pager->right_Btn));
}

}  // namespace
}  // namespace widgettest
