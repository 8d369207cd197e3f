/*
 * Builds each UI tween from a getter and a setter for one value. The shortcuts hand these to
 * ComponentTween, which adds the check that the component still lives and links the tween to the
 * component's object.
 */
#include "runtime/ui/UITweens.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Slider.h"

namespace rt {
namespace {

// A tween of one value of a component, reading and writing it only while the component lives
// (it can be removed before its object is destroyed).
template <class T, class C, class Get, class Set>
TweenHandle ComponentTween(C& component, Get get, Set set, T endValue, float duration) {
    // The closures hold this Ref instead of the reference parameter, which could dangle by a later
    // step. Once Get gives null, the getter returns a default value and the setter does nothing.
    const Ref<C> ref(&component);
    return To<T>(
        component.GetGameObject(),
        [ref, get]() -> T {
            C* c = ref.Get();
            return c ? get(*c) : T{};
        },
        [ref, set](T value) {
            if (C* c = ref.Get()) set(*c, value);
        },
        endValue, duration);
}

}  // namespace

// Reads the alpha out of the whole colour but writes it through SetAlpha, so no colour captured
// earlier is written back over a newer one.
TweenHandle DOFade(Graphic& graphic, float endValue, float duration) {
    return ComponentTween<float>(
        graphic, [](Graphic& g) { return g.GetColor().a; },
        [](Graphic& g, float a) { g.SetAlpha(a); }, endValue, duration);
}

// Writes the whole colour at each step, so a DOFade running on the same graphic would compete with
// it for the alpha.
TweenHandle DOColor(Graphic& graphic, Color endValue, float duration) {
    return ComponentTween<Color>(
        graphic, [](Graphic& g) { return g.GetColor(); },
        [](Graphic& g, Color c) { g.SetColor(c); }, endValue, duration);
}

TweenHandle DOFade(CanvasGroup& group, float endValue, float duration) {
    return ComponentTween<float>(
        group, [](CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, float a) { g.SetAlpha(a); }, endValue, duration);
}

TweenHandle DOValue(Slider& slider, float endValue, float duration) {
    return ComponentTween<float>(
        slider, [](Slider& s) { return s.Value(); }, [](Slider& s, float v) { s.SetValue(v); },
        endValue, duration);
}

TweenHandle DOFillAmount(Image& image, float endValue, float duration) {
    return ComponentTween<float>(
        image, [](Image& i) { return i.FillAmount(); },
        [](Image& i, float v) { i.SetFillAmount(v); }, endValue, duration);
}

}  // namespace rt
