// Tween shortcuts of the UI: fades and colours of graphics and alpha groups, a slider's value
// and an image's fill. Each is linked to the widget's object and dies with it.
#pragma once

#include "runtime/core/Math.h"
#include "runtime/core/TweenHandle.h"

namespace rt {

class CanvasGroup;
class Graphic;
class Image;
class Slider;

// The graphic's opacity to `endValue`.
TweenHandle DOFade(Graphic& graphic, float endValue, float duration);
// The graphic's colour to `endValue` (opacity included).
TweenHandle DOColor(Graphic& graphic, Color endValue, float duration);
// The group's alpha to `endValue`.
TweenHandle DOFade(CanvasGroup& group, float endValue, float duration);
// The slider's value to `endValue`, telling its listeners as it goes.
TweenHandle DOValue(Slider& slider, float endValue, float duration);
// The image's fill amount to `endValue`.
TweenHandle DOFillAmount(Image& image, float endValue, float duration);

}  // namespace rt
