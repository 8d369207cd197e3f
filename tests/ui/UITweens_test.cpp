/*
 * Steps UI tweens frame by frame and checks that they land on their end values, and that
 * destroying an object silences the tweens on it.
 */
#include "runtime/ui/UITweens.h"
#include "UITestSupport.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Slider.h"

namespace {

class UITweensTest : public uitest::UITest {
  protected:
    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.25 s gives 15 frames and 0.3 s
        // gives 18.
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }
};

TEST_F(UITweensTest, FadesAndColoursReachTheirEndAndDieWithTheirObject) {
    rt::GameObject& go = MakeImage("Panel", {100, 100});
    auto* image = go.GetComponent<rt::Image>();
    auto& group = go.AddComponent<rt::CanvasGroup>();
    rt::DOFade(*image, 0.0f, 0.5f).SetEase(rt::Ease::Linear);
    rt::DOFade(group, 0.25f, 0.5f);
    // Halfway through both fades; only the image's is set to linear, so only its midpoint is
    // checked.
    Run(0.25f);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 0.05f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.25f);

    rt::DOColor(*image, rt::Color{1, 0, 0, 1}, 0.2f);
    Run(0.3f);
    EXPECT_EQ(image->GetColor(), (rt::Color{1, 0, 0, 1}));

    bool completed = false;
    rt::DOFade(*image, 0.0f, 1.0f).OnComplete([&] { completed = true; });
    Run(0.1f);
    scene().Destroy(go);
    // Together with the 0.1 s before, this passes the fade's full second, so a surviving tween
    // would have completed.
    Run(1.2f);
    EXPECT_FALSE(completed);
}

TEST_F(UITweensTest, SliderValueCountsUpTellingListeners) {
    auto& slider = Make("Bar", {200, 20}).AddComponent<rt::Slider>();
    int told = 0;
    slider.onValueChanged.AddListener([&](float) { ++told; });
    rt::DOValue(slider, 0.8f, 1.2f);
    Run(1.3f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.8f);
    EXPECT_GT(told, 10);
}

}  // namespace
