// Easing curves: how a tween's progress (0 at its start, 1 at its end) maps to the share of the
// change applied. The formulas are Robert Penner's, as every tweening library uses them.
#pragma once

namespace rt {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far the back eases pull past their ends (the customary 1.70158, a 10% overshoot).
inline constexpr float kBackOvershoot = 1.70158f;
// The ease of a tween that sets none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased share of the change at progress t (0..1); back eases use `overshoot`.
float EaseValue(Ease ease, float t, float overshoot = kBackOvershoot);

}  // namespace rt
