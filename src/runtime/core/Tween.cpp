/*
 * Turns a getter and setter, or a start value and setter, into a TweenValueDriver and hands it to
 * the tween manager of the target's engine. The templates are defined here rather than in the
 * header, so other sources link against the explicit instantiations at the end. A new value type
 * needs a line there for To and one for FromTo, besides its place in the TweenValue concept.
 */
#include "runtime/core/Tween.h"

#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/TweenValueDriver.h"

namespace rt {
namespace {

TweenManager* ManagerFor(GameObject& target) {
    TweenManager* manager = TweenManagerOf(target);
    if (!manager) Log::Error("Tween: \"" + target.Name() + "\" has no engine to play it");
    return manager;
}

}  // namespace

template <TweenValue T>
TweenHandle To(GameObject& target, TweenGetter<T> getter, TweenSetter<T> setter, T endValue,
               float duration) {
    TweenManager* manager = ManagerFor(target);
    // An empty handle stands for a tween that could not be made, so settings chained onto it do
    // nothing instead of failing.
    if (!manager || !getter || !setter) return {};
    return manager->Add(
        target,
        std::make_unique<TweenValueDriver<T>>(std::move(getter), std::move(setter), endValue),
        duration);
}

template <TweenValue T>
TweenHandle FromTo(GameObject& target, TweenSetter<T> setter, T from, T to, float duration) {
    TweenManager* manager = ManagerFor(target);
    // No getter is asked for, since the start value is given.
    if (!manager || !setter) return {};
    return manager->Add(target, std::make_unique<TweenValueDriver<T>>(std::move(setter), from, to),
                        duration);
}

int KillTweensOf(const GameObject& target, bool complete) {
    // Asks TweenManagerOf directly, so a target without an engine counts 0 kills and logs no
    // error.
    TweenManager* manager = TweenManagerOf(target);
    return manager ? manager->KillTweensOf(target, complete) : 0;
}

// The kinds of value a tween can change.
template TweenHandle To<float>(GameObject&, TweenGetter<float>, TweenSetter<float>, float, float);
template TweenHandle To<int>(GameObject&, TweenGetter<int>, TweenSetter<int>, int, float);
template TweenHandle To<int64_t>(GameObject&, TweenGetter<int64_t>, TweenSetter<int64_t>, int64_t,
                                 float);
template TweenHandle To<Vec2>(GameObject&, TweenGetter<Vec2>, TweenSetter<Vec2>, Vec2, float);
template TweenHandle To<Vec3>(GameObject&, TweenGetter<Vec3>, TweenSetter<Vec3>, Vec3, float);
template TweenHandle To<Color>(GameObject&, TweenGetter<Color>, TweenSetter<Color>, Color, float);
template TweenHandle FromTo<float>(GameObject&, TweenSetter<float>, float, float, float);
template TweenHandle FromTo<int>(GameObject&, TweenSetter<int>, int, int, float);
template TweenHandle FromTo<int64_t>(GameObject&, TweenSetter<int64_t>, int64_t, int64_t, float);
template TweenHandle FromTo<Vec2>(GameObject&, TweenSetter<Vec2>, Vec2, Vec2, float);
template TweenHandle FromTo<Vec3>(GameObject&, TweenSetter<Vec3>, Vec3, Vec3, float);
template TweenHandle FromTo<Color>(GameObject&, TweenSetter<Color>, Color, Color, float);

}  // namespace rt
