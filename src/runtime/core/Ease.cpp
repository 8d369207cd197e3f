/*
 * Maps linear progress to eased progress. EaseValue settles both ends first, then picks a formula,
 * computes it in double and narrows the result to float. For the power and bounce curves, the out
 * form is the in form turned round, 1 - in(1 - t), and the in-out form plays each at half size in
 * half the time.
 */
#include "runtime/core/Ease.h"

#include <cmath>
#include <numbers>

namespace rt {
namespace {

// Four parabolas joined end to end. Since 7.5625 is 2.75 squared, the first reaches 1 at t = 1 /
// 2.75; the later ones dip to 0.75, 0.9375 and 0.984375. For t = 0.5 the second applies: 7.5625 *
// 0.04545^2 + 0.75 = 0.7656.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The "in" half and "out" half of a power curve of degree n.
double InPow(double t, int n) {
    return std::pow(t, n);
}
double OutPow(double t, int n) {
    return 1 - std::pow(1 - t, n);
}
double InOutPow(double t, int n) {
    // The factor 2^(n-1) makes the halves meet at 0.5: for n = 2, t = 0.25 gives 0.125 and t =
    // 0.75 gives 0.875.
    return t < 0.5 ? std::pow(2, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

}  // namespace

// NaN progress returns 0, since it fails the greater-than test. Results between the ends may leave
// 0..1 with the back eases.
float EaseValue(Ease ease, float progress, float overshoot) {
    // Every curve starts at 0 and ends at 1 exactly, whatever the rounding inside.
    if (!(progress > 0)) return 0;
    if (progress >= 1) return 1;
    const double t = progress;
    const double s = overshoot;
    constexpr double pi = std::numbers::pi;
    switch (ease) {
        case Ease::Linear:
            return static_cast<float>(t);
        case Ease::InSine:
            return static_cast<float>(1 - std::cos(t * pi / 2));
        case Ease::OutSine:
            return static_cast<float>(std::sin(t * pi / 2));
        case Ease::InOutSine:
            return static_cast<float>(-(std::cos(pi * t) - 1) / 2);
        case Ease::InQuad:
            return static_cast<float>(InPow(t, 2));
        case Ease::OutQuad:
            return static_cast<float>(OutPow(t, 2));
        case Ease::InOutQuad:
            return static_cast<float>(InOutPow(t, 2));
        case Ease::InCubic:
            return static_cast<float>(InPow(t, 3));
        case Ease::OutCubic:
            return static_cast<float>(OutPow(t, 3));
        case Ease::InOutCubic:
            return static_cast<float>(InOutPow(t, 3));
        case Ease::InQuart:
            return static_cast<float>(InPow(t, 4));
        case Ease::OutQuart:
            return static_cast<float>(OutPow(t, 4));
        case Ease::InOutQuart:
            return static_cast<float>(InOutPow(t, 4));
        case Ease::InQuint:
            return static_cast<float>(InPow(t, 5));
        case Ease::OutQuint:
            return static_cast<float>(OutPow(t, 5));
        case Ease::InOutQuint:
            return static_cast<float>(InOutPow(t, 5));
        case Ease::InExpo:
            // Just above 0 this gives 2^-10, about 0.001, so the curve itself does not touch 0.
            return t == 0 ? 0.0f : static_cast<float>(std::pow(2, 10 * t - 10));
        case Ease::OutExpo:
            return t == 1 ? 1.0f : static_cast<float>(1 - std::pow(2, -10 * t));
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return static_cast<float>(t);
            return static_cast<float>(t < 0.5 ? std::pow(2, 20 * t - 10) / 2
                                              : (2 - std::pow(2, -20 * t + 10)) / 2);
        case Ease::InCirc:
            // A quarter circle: t = 0.6 gives 1 - 0.8 = 0.2.
            return static_cast<float>(1 - std::sqrt(1 - t * t));
        case Ease::OutCirc:
            return static_cast<float>(std::sqrt(1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return static_cast<float>(t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                                              : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2);
        case Ease::InBack:
            // Negative while t is below s / (s + 1), about 0.63 by default; t = 0.5 gives -0.088.
            return static_cast<float>((s + 1) * t * t * t - s * t * t);
        case Ease::OutBack: {
            const double u = t - 1;
            return static_cast<float>(1 + (s + 1) * u * u * u + s * u * u);
        }
        case Ease::InOutBack: {
            // Each half covers only half the change, so s is enlarged to keep the pull near 10% of
            // the whole at the default overshoot.
            const double c = s * 1.525;
            return static_cast<float>(
                t < 0.5 ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                        : (std::pow(2 * t - 2, 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2);
        }
        case Ease::InBounce:
            return static_cast<float>(1 - OutBounce(1 - t));
        case Ease::OutBounce:
            return static_cast<float>(OutBounce(t));
        case Ease::InOutBounce:
            // For t = 0.25 this is (1 - 0.7656) / 2 = 0.117.
            return static_cast<float>(t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2
                                              : (1 + OutBounce(2 * t - 1)) / 2);
    }
    // Reached only by a value that is none of the enumerators; it is treated as linear.
    return static_cast<float>(t);
}

}  // namespace rt
