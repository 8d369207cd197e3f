// Tweens of an object's placement, named as the tweening vocabulary of the game names them.
// Each is linked to the transform's object. Positions: DOMove works in canvas (world) space,
// DOLocalMove in the parent's space, DOAnchorPos on the anchored position. Rotation is about
// the view axis in degrees and is not wrapped: a turn by -360 is a full turn.
#pragma once

#include "runtime/core/Math.h"
#include "runtime/core/Sequence.h"
#include "runtime/core/TweenHandle.h"

namespace rt {

class RectTransform;

// ---- moves ----------------------------------------------------------------------------------
TweenHandle DOMove(RectTransform& transform, Vec3 endValue, float duration);
TweenHandle DOMoveX(RectTransform& transform, float endValue, float duration);
TweenHandle DOMoveY(RectTransform& transform, float endValue, float duration);
TweenHandle DOLocalMove(RectTransform& transform, Vec3 endValue, float duration);
TweenHandle DOLocalMoveX(RectTransform& transform, float endValue, float duration);
TweenHandle DOLocalMoveY(RectTransform& transform, float endValue, float duration);
TweenHandle DOAnchorPos(RectTransform& transform, Vec2 endValue, float duration);
TweenHandle DOAnchorPosX(RectTransform& transform, float endValue, float duration);
TweenHandle DOAnchorPosY(RectTransform& transform, float endValue, float duration);
TweenHandle DOSizeDelta(RectTransform& transform, Vec2 endValue, float duration);

// ---- scale and rotation ---------------------------------------------------------------------
TweenHandle DOScale(RectTransform& transform, Vec3 endValue, float duration);
// The same scale on all three axes.
TweenHandle DOScale(RectTransform& transform, float endValue, float duration);
TweenHandle DOScaleX(RectTransform& transform, float endValue, float duration);
TweenHandle DOScaleY(RectTransform& transform, float endValue, float duration);
TweenHandle DORotate(RectTransform& transform, float endDegrees, float duration);

// ---- shakes and punches ---------------------------------------------------------------------
// Shakes the local position around where it is: `vibrato` shakes per second, each in a
// direction up to `randomness` degrees off the way back, shrinking to nothing when `fadeOut`;
// ends where it started.
TweenHandle DOShakePosition(RectTransform& transform, float duration, Vec3 strength,
                            int vibrato = 10, float randomness = 90, bool fadeOut = true);
TweenHandle DOShakePosition(RectTransform& transform, float duration, float strength = 1,
                            int vibrato = 10, float randomness = 90, bool fadeOut = true);
// The same on the scale (x and y).
TweenHandle DOShakeScale(RectTransform& transform, float duration, Vec3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeScale(RectTransform& transform, float duration, float strength = 1,
                         int vibrato = 10, float randomness = 90, bool fadeOut = true);
// Pushes the local position by `punch` and springs back through ever smaller swings (`vibrato`
// per second; `elasticity` 0..1 is how far each swing passes the start on the other side).
TweenHandle DOPunchPosition(RectTransform& transform, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
// The same on the scale.
TweenHandle DOPunchScale(RectTransform& transform, Vec3 punch, float duration, int vibrato = 10,
                         float elasticity = 1);

// ---- jumps ----------------------------------------------------------------------------------
// Moves to `endValue` in `numJumps` hops of `jumpPower` height: a sequence of joined tweens
// (linear x, hops on y; z stays), eased as a whole with the default ease.
Sequence DOJump(RectTransform& transform, Vec3 endValue, float jumpPower, int numJumps,
                float duration);
// The same in the parent's space.
Sequence DOLocalJump(RectTransform& transform, Vec3 endValue, float jumpPower, int numJumps,
                     float duration);

}  // namespace rt
