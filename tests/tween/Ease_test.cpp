/*
 * Compares the easing curves with known values, then checks the rules that hold for each curve:
 * exact ends, no movement outside the range 0 to 1, and the adjustable overshoot of the back
 * curves. The table drives the first test, while the second walks the enum itself and so reaches
 * curves the table lacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Ease.h"

namespace {

using rt::Ease;

// One curve with its expected values at progress 0.25, 0.5 and 0.75. InQuad, for example, squares
// the progress: 0.0625, 0.25 and 0.5625.
struct EaseCase {
    const char* name;
    Ease ease;
    float at25;
    float at50;
    float at75;
};

// Reference values of the standard (Penner) curves; back eases with the overshoot 1.70158.
const std::vector<EaseCase> kCases = {
    {"Linear", Ease::Linear, 0.25f, 0.5f, 0.75f},
    {"InQuad", Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
    {"OutQuad", Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
    {"InOutQuad", Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
    {"InCubic", Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
    {"OutCubic", Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
    {"InOutCubic", Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
    {"InQuint", Ease::InQuint, 0.0009766f, 0.03125f, 0.2373047f},
    {"OutQuint", Ease::OutQuint, 0.7626953f, 0.96875f, 0.9990234f},
    {"InOutQuint", Ease::InOutQuint, 0.015625f, 0.5f, 0.984375f},
    {"InCirc", Ease::InCirc, 0.0317542f, 0.1339746f, 0.3385622f},
    {"OutCirc", Ease::OutCirc, 0.6614378f, 0.8660254f, 0.9682458f},
    {"InOutCirc", Ease::InOutCirc, 0.0669873f, 0.5f, 0.9330127f},
    {"InBack", Ease::InBack, -0.0641366f, -0.0876975f, 0.1825903f},
    {"OutBack", Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
    {"InOutBack", Ease::InOutBack, -0.0996818f, 0.5f, 1.0996818f},
    {"InSine", Ease::InSine, 0.0761205f, 0.2928932f, 0.6173166f},
    {"OutSine", Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
};

TEST(EaseTest, CurvesMatchTheStandardFormulas) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(rt::EaseValue(c.ease, 0.25f), c.at25, 1e-6);
        EXPECT_NEAR(rt::EaseValue(c.ease, 0.5f), c.at50, 1e-6);
        EXPECT_NEAR(rt::EaseValue(c.ease, 0.75f), c.at75, 1e-6);
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    // Counts through the enum by number, so its values must run from 0 without gaps and
    // InOutBounce must stay the last. A curve added after it would not be tested.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        const Ease ease = static_cast<Ease>(e);
        // Compared exactly, not nearly: a finished tween should land on its end value without a
        // rounding rest.
        EXPECT_EQ(rt::EaseValue(ease, 0), 0.0f);
        EXPECT_EQ(rt::EaseValue(ease, 1), 1.0f);
        EXPECT_EQ(rt::EaseValue(ease, -0.5f), 0.0f) << "progress before the start holds";
        EXPECT_EQ(rt::EaseValue(ease, 1.5f), 1.0f) << "progress past the end holds";
    }
}

TEST(EaseTest, BackOvershootIsAdjustableAndDefaultIsOutQuad) {
    EXPECT_EQ(rt::kDefaultEase, Ease::OutQuad);
    // The third argument is the overshoot s. Half way, OutBack is 0.875 + s / 8, so 0 gives the
    // cubic 0.875.
    EXPECT_NEAR(rt::EaseValue(Ease::OutBack, 0.5f, 0), rt::EaseValue(Ease::OutCubic, 0.5f), 1e-6)
        << "without overshoot the back curve is the cubic one";
    // By the same sum an overshoot of 3 gives 1.25, against about 1.0877 for the default.
    EXPECT_GT(rt::EaseValue(Ease::OutBack, 0.5f, 3), rt::EaseValue(Ease::OutBack, 0.5f));
}

}  // namespace
