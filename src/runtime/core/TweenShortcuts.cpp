/*
 * Builds tweens that move, size, scale or turn a RectTransform, by wrapping its accessors in
 * getter and setter lambdas and handing them to the tween manager. Plain tweens go through To,
 * with an end value and a duration. Shakes and punches work out a list of offsets and swing
 * durations when they are created and give both to a waypoint driver, while a jump joins two
 * tweens in a sequence. The lambdas hold a raw pointer to the transform, so it has to outlive the
 * tween; each tween is linked to the transform's owner.
 */
#include "runtime/core/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/RectTransform.h"
#include "runtime/core/Tween.h"
#include "runtime/core/TweenWaypointDriver.h"

namespace rt {
namespace {

using Vec3Getter = std::function<Vec3()>;
using Vec3Setter = std::function<void(Vec3)>;

// ---- placement accessors --------------------------------------------------------------------

Vec3Getter WorldPosition(RectTransform* t) {
    return [t] { return t->Position(); };
}
Vec3Setter SetWorldPosition(RectTransform* t) {
    return [t](Vec3 p) { t->SetPosition(p); };
}
Vec3Getter LocalPosition(RectTransform* t) {
    return [t] { return t->LocalPosition(); };
}
Vec3Setter SetLocalPosition(RectTransform* t) {
    return [t](Vec3 p) { t->SetLocalPosition(p); };
}
Vec3Getter LocalScale(RectTransform* t) {
    return [t] { return t->LocalScale(); };
}
Vec3Setter SetLocalScale(RectTransform* t) {
    return [t](Vec3 s) { t->SetLocalScale(s); };
}

// One component (0 x, 1 y) of a Vec3 reached through a getter and a setter.
TweenHandle AxisTween(RectTransform& transform, Vec3Getter get, Vec3Setter set, int axis,
                      float endValue, float duration) {
    // Any axis other than 0 is treated as y.
    auto read = [get, axis] { return axis == 0 ? get().x : get().y; };
    auto write = [get, set, axis](float v) {
        // The vector is read again at each write and only one component replaced, so an x tween
        // and a y tween can run together on one transform without undoing each other.
        Vec3 value = get();
        (axis == 0 ? value.x : value.y) = v;
        set(value);
    };
    return To<float>(transform.Owner(), read, write, endValue, duration);
}

// ---- shakes and punches ---------------------------------------------------------------------

// Durations of `count` swings that add up to `duration`; growing ones when `growing`.
std::vector<float> SwingDurations(int count, float duration, bool growing) {
    // The count must be at least 1 because it is divided by below; SwingCount gives 2 or more.
    std::vector<float> durations(static_cast<size_t>(count));
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        const float share = static_cast<float>(i + 1) / static_cast<float>(count);
        // Growing swings get raw lengths in the ratio 1, 2, 3 and so on, which add up to more than
        // the duration and are scaled down below. With 4 swings over 1 second they are 0.25, 0.5,
        // 0.75 and 1, a sum of 2.5; scaling by 0.4 gives 0.1, 0.2, 0.3 and 0.4.
        durations[static_cast<size_t>(i)] = growing ? duration * share : duration / count;
        sum += durations[static_cast<size_t>(i)];
    }
    // A duration of zero leaves every entry zero, and skipping the scaling avoids dividing by that
    // sum.
    if (sum > 0) {
        for (float& d : durations) d *= duration / sum;
    }
    return durations;
}

// The product is cut to a whole number, so 10 per second over 0.25 seconds gives 2. The minimum of
// 2 leaves room for one real swing plus the final return to the start.
int SwingCount(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// The whole path is drawn here, at creation, and not while the tween plays. Offsets lie in the x-y
// plane, on an ellipse whose half-axes are strength.x and strength.y.
TweenHandle Shake(RectTransform& transform, Vec3Getter get, Vec3Setter set, float duration,
                  Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    TweenManager* manager = TweenManagerOf(transform.Owner());
    // With no manager the caller gets an empty handle, and the transform is not touched.
    if (!manager) {
        Log::Error("Tween: \"" + transform.Owner().Name() + "\" has no engine to play it");
        return {};
    }
    // A reference, so each shake advances the manager's own generator; a copy would make
    // successive shakes repeat the same numbers.
    std::minstd_rand& random = manager->Random();
    std::uniform_real_distribution<float> anyAngle(0, 360);
    // The distribution needs its low bound no higher than its high one, so randomness must not be
    // negative.
    std::uniform_real_distribution<float> spread(-randomness, randomness);
    const int count = SwingCount(vibrato, duration);
    std::vector<Vec3> offsets(static_cast<size_t>(count));
    float magnitude = 1;
    float angle = anyAngle(random);
    // The loop stops one short: the last offset keeps its default of zero, which brings the shake
    // back to where it began.
    for (int i = 0; i + 1 < count; ++i) {
        // Each swing heads roughly back the way the last one came.
        if (i > 0) angle = angle - 180 + spread(random);
        // The angle is kept in degrees and may drift outside 0 to 360, which sine and cosine
        // accept.
        const float radians = angle * std::numbers::pi_v<float> / 180;
        offsets[static_cast<size_t>(i)] = {std::cos(radians) * strength.x * magnitude,
                                           std::sin(radians) * strength.y * magnitude, 0};
        // With 5 swings the magnitudes are 1, 0.8, 0.6 and 0.4, followed by the zero offset.
        if (fadeOut) magnitude -= 1.0f / static_cast<float>(count);
    }
    // A fading shake also gets growing durations, so its swings become slower as they become
    // smaller. The durations add up to the duration passed to Add.
    return manager->Add(
        transform.Owner(),
        std::make_unique<TweenWaypointDriver>(std::move(get), std::move(set), std::move(offsets),
                                              SwingDurations(count, duration, fadeOut)),
        duration);
}

// `direction` cut to at most `length` long.
Vec3 ClampLength(Vec3 direction, float length) {
    // A zero vector is returned as it is, since it has no direction to scale and would divide by
    // zero below.
    const float current = std::sqrt(direction.x * direction.x + direction.y * direction.y +
                                    direction.z * direction.z);
    if (current <= length || current <= 0) return direction;
    // A negative length counts as zero. For example (3, 4, 0) has length 5; cut to 2, it is scaled
    // by 0.4 to (1.2, 1.6, 0).
    return direction * (std::max(0.0f, length) / current);
}

// Even swings go along the punch and odd ones against it, with the reach shrinking by an equal
// step each time. For a punch of length 10, 5 swings and an elasticity of 0.5, the reaches are 10,
// -4, 6, -2 and 0.
TweenHandle Punch(RectTransform& transform, Vec3Getter get, Vec3Setter set, Vec3 punch,
                  float duration, int vibrato, float elasticity) {
    TweenManager* manager = TweenManagerOf(transform.Owner());
    if (!manager) {
        Log::Error("Tween: \"" + transform.Owner().Name() + "\" has no engine to play it");
        return {};
    }
    // At 0 the odd swings only come back to the start; at 1 they pass it by the full remaining
    // strength.
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    const int count = SwingCount(vibrato, duration);
    float strength = std::sqrt(punch.x * punch.x + punch.y * punch.y + punch.z * punch.z);
    const float decay = strength / static_cast<float>(count);
    std::vector<Vec3> offsets(static_cast<size_t>(count));
    // As in Shake, the last offset is left at zero so the punch ends at the start value.
    for (int i = 0; i + 1 < count; ++i) {
        Vec3& offset = offsets[static_cast<size_t>(i)];
        if (i == 0) {
            offset = punch;
        } else if (i % 2 == 1) {
            offset = ClampLength(punch, strength * elasticity) * -1.0f;
        } else {
            offset = ClampLength(punch, strength);
        }
        // Lowered after the swing is set, so the first one has the full punch and each later one
        // is a step weaker.
        strength -= decay;
    }
    return manager->Add(
        transform.Owner(),
        std::make_unique<TweenWaypointDriver>(std::move(get), std::move(set), std::move(offsets),
                                              SwingDurations(count, duration, true)),
        duration);
}

// ---- jumps ----------------------------------------------------------------------------------

Sequence Jump(RectTransform& transform, Vec3Getter get, Vec3Setter set, Vec3 endValue,
              float jumpPower, int numJumps, float duration) {
    // At least one hop, which also keeps the hop duration below from dividing by zero.
    numJumps = std::max(1, numJumps);
    GameObject& owner = transform.Owner();
    Sequence sequence = CreateSequence(owner);
    // Without a live sequence there is nothing to join the tweens to, so the inactive one is
    // returned before any are made.
    if (!sequence.IsActive()) return sequence;

    struct JumpState {
        float startY = 0;
        float climb = 0;  // how much higher (or lower) the jump lands than it started
        bool climbKnown = false;
    };
    // Shared because the start and update callbacks each hold their own copy of the pointer and
    // must see the same values.
    auto state = std::make_shared<JumpState>();
    auto readY = [get] { return get().y; };
    auto writeY = [get, set](float y) {
        Vec3 value = get();
        value.y = y;
        set(value);
    };
    TweenHandle across = AxisTween(transform, get, set, 0, endValue.x, duration);
    // Linear, because the sequence is eased as a whole; an ease here would be applied on top of
    // that one.
    across.SetEase(Ease::Linear);
    // Each hop takes two loops, one up and one down. Three jumps over 1.2 seconds make 6 loops of
    // 0.2 seconds.
    TweenHandle hops =
        To<float>(owner, readY, writeY, jumpPower, duration / static_cast<float>(numJumps * 2));
    // Relative, so jumpPower is a height above the y at which the tween starts, not a y to reach.
    // Yoyo plays every second loop backwards, which brings the object down again.
    hops.SetEase(Ease::OutQuad)
        .SetRelative()
        .SetLoops(numJumps * 2, LoopType::Yoyo)
        .OnStart([state, readY] { state->startY = readY(); });
    // The hops go up and back down to the start height; the climb to the end height is laid
    // over them, so the last hop lands on the end value.
    hops.OnUpdate([state, hops, readY, writeY, endValue] {
        // The climb is worked out at the first update because the start height is only recorded
        // once the tween starts. From y 10 to an end of 50 it is 40.
        if (!state->climbKnown) {
            state->climbKnown = true;
            state->climb = endValue.y - state->startY;
        }
        // OutQuad puts most of the climb early: at half way the share is 0.75, so a climb of 40
        // has added 30. The captured handle names its record by slot and generation, so holding it
        // in the tween's own callback does not keep the record alive.
        const float share = EaseValue(Ease::OutQuad, hops.ElapsedPercentage());
        // Relies on the hop tween having just written its own height, computed afresh from its
        // start value. Adding to that value does not pile up from one update to the next.
        writeY(readY() + state->climb * share);
    });
    // Join starts the hops together with the sideways move. Both write through a fresh read of the
    // position, so x and y do not overwrite each other and z stays as it is.
    sequence.Append(across).Join(hops).SetEase(kDefaultEase);
    return sequence;
}

}  // namespace

// ---- moves ----------------------------------------------------------------------------------

TweenHandle DOMove(RectTransform& transform, Vec3 endValue, float duration) {
    // Writes all three components at each step, so it overrides a single-axis move running on the
    // same transform.
    return To<Vec3>(transform.Owner(), WorldPosition(&transform), SetWorldPosition(&transform),
                    endValue, duration);
}

TweenHandle DOMoveX(RectTransform& transform, float endValue, float duration) {
    return AxisTween(transform, WorldPosition(&transform), SetWorldPosition(&transform), 0,
                     endValue, duration);
}

TweenHandle DOMoveY(RectTransform& transform, float endValue, float duration) {
    return AxisTween(transform, WorldPosition(&transform), SetWorldPosition(&transform), 1,
                     endValue, duration);
}

TweenHandle DOLocalMove(RectTransform& transform, Vec3 endValue, float duration) {
    return To<Vec3>(transform.Owner(), LocalPosition(&transform), SetLocalPosition(&transform),
                    endValue, duration);
}

TweenHandle DOLocalMoveX(RectTransform& transform, float endValue, float duration) {
    return AxisTween(transform, LocalPosition(&transform), SetLocalPosition(&transform), 0,
                     endValue, duration);
}

TweenHandle DOLocalMoveY(RectTransform& transform, float endValue, float duration) {
    return AxisTween(transform, LocalPosition(&transform), SetLocalPosition(&transform), 1,
                     endValue, duration);
}

TweenHandle DOAnchorPos(RectTransform& transform, Vec2 endValue, float duration) {
    // The pointer is copied into both lambdas, which are called long after this function has
    // returned.
    RectTransform* t = &transform;
    return To<Vec2>(
        transform.Owner(), [t] { return t->AnchoredPosition(); },
        [t](Vec2 p) { t->SetAnchoredPosition(p); }, endValue, duration);
}

TweenHandle DOAnchorPosX(RectTransform& transform, float endValue, float duration) {
    RectTransform* t = &transform;
    return To<float>(
        transform.Owner(), [t] { return t->AnchoredPosition().x; },
        [t](float x) {
            // The current y is read at each write, so a tween on the other axis can run at the
            // same time.
            t->SetAnchoredPosition({x, t->AnchoredPosition().y});
        },
        endValue, duration);
}

TweenHandle DOAnchorPosY(RectTransform& transform, float endValue, float duration) {
    RectTransform* t = &transform;
    return To<float>(
        transform.Owner(), [t] { return t->AnchoredPosition().y; },
        [t](float y) {
            t->SetAnchoredPosition({t->AnchoredPosition().x, y});
        },
        endValue, duration);
}

TweenHandle DOSizeDelta(RectTransform& transform, Vec2 endValue, float duration) {
    RectTransform* t = &transform;
    return To<Vec2>(
        transform.Owner(), [t] { return t->SizeDelta(); }, [t](Vec2 s) { t->SetSizeDelta(s); },
        endValue, duration);
}

// ---- scale and rotation ---------------------------------------------------------------------

TweenHandle DOScale(RectTransform& transform, Vec3 endValue, float duration) {
    return To<Vec3>(transform.Owner(), LocalScale(&transform), SetLocalScale(&transform), endValue,
                    duration);
}

TweenHandle DOScale(RectTransform& transform, float endValue, float duration) {
    // The z scale is set as well, unlike in the single-axis versions.
    return DOScale(transform, Vec3{endValue, endValue, endValue}, duration);
}

TweenHandle DOScaleX(RectTransform& transform, float endValue, float duration) {
    return AxisTween(transform, LocalScale(&transform), SetLocalScale(&transform), 0, endValue,
                     duration);
}

TweenHandle DOScaleY(RectTransform& transform, float endValue, float duration) {
    return AxisTween(transform, LocalScale(&transform), SetLocalScale(&transform), 1, endValue,
                     duration);
}

TweenHandle DORotate(RectTransform& transform, float endDegrees, float duration) {
    RectTransform* t = &transform;
    // The angle is mixed as a plain number, with no search for the shorter way: from 350 to 10 it
    // turns back through 340 degrees.
    return To<float>(
        transform.Owner(), [t] { return t->LocalRotation(); },
        [t](float degrees) { t->SetLocalRotation(degrees); }, endDegrees, duration);
}

// ---- shakes and punches ---------------------------------------------------------------------

TweenHandle DOShakePosition(RectTransform& transform, float duration, Vec3 strength, int vibrato,
                            float randomness, bool fadeOut) {
    return Shake(transform, LocalPosition(&transform), SetLocalPosition(&transform), duration,
                 strength, vibrato, randomness, fadeOut);
}

TweenHandle DOShakePosition(RectTransform& transform, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
    return DOShakePosition(transform, duration, Vec3{strength, strength, strength}, vibrato,
                           randomness, fadeOut);
}

TweenHandle DOShakeScale(RectTransform& transform, float duration, Vec3 strength, int vibrato,
                         float randomness, bool fadeOut) {
    // Strength is in units of scale, not a percentage: 0.2 around a scale of 1 swings between
    // about 0.8 and 1.2.
    return Shake(transform, LocalScale(&transform), SetLocalScale(&transform), duration, strength,
                 vibrato, randomness, fadeOut);
}

TweenHandle DOShakeScale(RectTransform& transform, float duration, float strength, int vibrato,
                         float randomness, bool fadeOut) {
    return DOShakeScale(transform, duration, Vec3{strength, strength, strength}, vibrato,
                        randomness, fadeOut);
}

TweenHandle DOPunchPosition(RectTransform& transform, Vec3 punch, float duration, int vibrato,
                            float elasticity) {
    // All three components of the punch count here, whereas a shake leaves z alone.
    return Punch(transform, LocalPosition(&transform), SetLocalPosition(&transform), punch,
                 duration, vibrato, elasticity);
}

TweenHandle DOPunchScale(RectTransform& transform, Vec3 punch, float duration, int vibrato,
                         float elasticity) {
    return Punch(transform, LocalScale(&transform), SetLocalScale(&transform), punch, duration,
                 vibrato, elasticity);
}

// ---- jumps ----------------------------------------------------------------------------------

Sequence DOJump(RectTransform& transform, Vec3 endValue, float jumpPower, int numJumps,
                float duration) {
    // Only x and y of the end value are used, and they are taken in the same space as the
    // accessors passed here.
    return Jump(transform, WorldPosition(&transform), SetWorldPosition(&transform), endValue,
                jumpPower, numJumps, duration);
}

Sequence DOLocalJump(RectTransform& transform, Vec3 endValue, float jumpPower, int numJumps,
                     float duration) {
    return Jump(transform, LocalPosition(&transform), SetLocalPosition(&transform), endValue,
                jumpPower, numJumps, duration);
}

}  // namespace rt
