// Tweens: timed changes of a value from its current (or a given) start to an end value, with
// an ease, a delay, loops and callbacks; sequences lay several on one timeline. Every tween is
// linked to a target object and dies with it without running its completion. This header is
// the whole vocabulary: generic tweens here, the placement shortcuts (move, scale, rotate,
// shake, punch, jump) in TweenShortcuts.h, sequences in Sequence.h.
//
//   // a fade written on the generic tween (any getter and setter of the target's values)
//   rt::To(image.GetGameObject(), [&image] { return image.GetColor().a; },
//          [&image](float a) { image.SetAlpha(a); }, 0.0f, 0.3f)
//       .SetEase(rt::Ease::Linear);
//   // an integer count-up: 1000, ..., 5000 over 1.2 s
//   rt::FromTo(label.GetGameObject(), [&label](int v) { label.SetValue(v); }, 1000, 5000, 1.2f);
//
// The getter and setter must only touch what lives as long as the target object: the tween
// stops calling them once the target is destroyed.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "runtime/core/Math.h"
#include "runtime/core/Sequence.h"
#include "runtime/core/TweenHandle.h"
#include "runtime/core/TweenManager.h"
#include "runtime/core/TweenShortcuts.h"

namespace rt {

class GameObject;

// The kinds of value a tween can change. Integers are rounded to the nearest (ties to even).
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, int64_t> ||
    std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

template <class T>
using TweenGetter = std::type_identity_t<std::function<T()>>;
template <class T>
using TweenSetter = std::type_identity_t<std::function<void(T)>>;

// Tweens a value of `target` from what the getter reads when the tween starts to `endValue`.
// The type of `endValue` chooses the kind of value (write 1.0f for a float, 5 for an int).
template <TweenValue T>
TweenHandle To(GameObject& target, TweenGetter<T> getter, TweenSetter<T> setter, T endValue,
               float duration);

// Tweens from `from` to `to`, handing each value to the setter (count-ups, virtual values).
template <TweenValue T>
TweenHandle FromTo(GameObject& target, TweenSetter<T> setter, T from, T to, float duration);

// Kills every tween and sequence linked to `target` (see TweenManager::KillTweensOf).
int KillTweensOf(const GameObject& target, bool complete = false);

}  // namespace rt
