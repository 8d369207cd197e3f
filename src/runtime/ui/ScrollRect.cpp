/*
 * Moves a content rectangle behind a viewport in answer to drags and the wheel, and keeps it
 * moving through inertia and an elastic spring in Update. UpdateBounds measures both rectangles in
 * the viewport's local space, and CalculateOffset uses those cached bounds to tell how far a move
 * would leave an edge uncovered. Bounds must therefore be refreshed before offsets are computed.
 * Drag and wheel handlers move the content at once, while Update reports changes to listeners.
 */
#include "runtime/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/RectTransform.h"
#include "runtime/ui/LayoutRebuilder.h"

namespace rt {
namespace {

// Returns a reference, so loops over the axes can write through it.
float& AxisOf(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float AxisOf(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A critically damped spring towards the target, as the familiar smooth-damp does it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True once the step has passed the target; it then lands exactly there with zero velocity.
    // The division needs a dt above zero, which Update checks before calling.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}

// How far the content moves when pulled `overStretching` past its edge: less and less.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches the view size but never reaches it: in a view of 100, a pull of 100 moves about
    // 35 and a pull of 200 about 52.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::Content() const {
    GameObject* object = content_.Get();
    return object ? &object->Transform() : nullptr;
}

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content ? content->Owner().Handle() : ObjectHandle{};
}

RectTransform* ScrollRect::Viewport() const {
    GameObject* object = viewport_.Get();
    // Falls back to this object's own rectangle, so callers need no null check.
    return object ? &object->Transform() : &Transform();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport ? viewport->Owner().Handle() : ObjectHandle{};
}

ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
    RectTransform* content = Content();
    if (!content) return {};
    // Maps content space through world space into the viewport's space, where both bounds can be
    // compared.
    const Affine toView = Viewport()->WorldMatrix().Inverse() * content->WorldMatrix();
    const Rect r = content->LocalRect();
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    // All four corners are needed, since rotation or a negative scale can make any of them the
    // extreme one.
    for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height},
                        Vec2{r.x + r.width, r.y + r.height}}) {
        const Vec2 p = toView.Apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi};
}

void ScrollRect::UpdateBounds() {
    const Rect view = Viewport()->LocalRect();
    viewBounds_ = {{view.x, view.y}, {view.x + view.width, view.y + view.height}};
    contentBounds_ = ContentBoundsInView();
    RectTransform* content = Content();
    if (!content) return;
    // Content smaller than the view behaves as if it filled the view around its pivot.
    const Vec2 pivot = content->Pivot();
    Vec2 size = contentBounds_.Size();
    Vec2 centre = (contentBounds_.min + contentBounds_.max) * 0.5f;
    const Vec2 excess = viewBounds_.Size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (AxisOf(excess, axis) > 0) {
            // A pivot of 0 keeps the lower edge in place: content 0..40 in a view 0..100 has
            // excess 60, so the centre goes from 20 to 50 and the bounds become 0..100.
            AxisOf(centre, axis) -= AxisOf(excess, axis) * (AxisOf(pivot, axis) - 0.5f);
            AxisOf(size, axis) = AxisOf(viewBounds_.Size(), axis);
        }
    }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction to add to a move of `delta` so that no gap is left at the view's edges.
// UpdateBounds makes the content at least as large as the view, so at most one edge per axis can
// be uncovered.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Vec2 min = contentBounds_.min + delta, max = contentBounds_.max + delta;
    if (horizontal_) {
        const float minOffset = viewBounds_.min.x - min.x;
        const float maxOffset = viewBounds_.max.x - max.x;
        // Content starting at 20 in a view starting at 0 gives -20, pulling it back. The small
        // tolerance ignores rounding errors.
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        const float minOffset = viewBounds_.min.y - min.y;
        const float maxOffset = viewBounds_.max.y - max.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* content = Content();
    if (!content) return;
    const Vec2 current = content->AnchoredPosition();
    // An axis that does not scroll keeps its present position, whatever the caller computed for
    // it.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    // The cached bounds describe the old position until they are measured again.
    UpdateBounds();
}

Vec2 ScrollRect::LocalPointInView(Vec2 canvasPoint) const {
    return Viewport()->WorldMatrix().Inverse().Apply(canvasPoint);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {
    // Stops content still coasting from an earlier release before a new drag may begin.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* content = Content();
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    // From where the press began, so the content stays under the finger from the start.
    pointerStartLocal_ = LocalPointInView(eventData.pressPosition);
    contentStartPosition_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* content = Content();
    if (!dragging_ || !IsActiveAndEnabled() || !content) return;
    const Vec2 local = LocalPointInView(eventData.position);
    UpdateBounds();
    // Measured from the start of the drag rather than added up per event, so rounding and edge
    // corrections do not accumulate.
    Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The cached bounds belong to the content's current position, so the move is taken from there
    // and not from the drag's start.
    const Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    position = position + offset;
    if (movementType_ == MovementType::Elastic) {
        // The position now sits at the edge, and this lets part of the pull back in. Pulled 100
        // past the left edge of a view 100 wide, the offset is -100 and the content ends about 35
        // beyond the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* content = Content();
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vec2 delta = eventData.scrollDelta;
    // A wheel turned up moves the content down, as on every list.
    delta.y *= -1;
    // With a single scrolling axis, the stronger wheel direction drives it: a delta of (3, -1)
    // scrolls vertically by 3.
    if (vertical_ && !horizontal_) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = content->AnchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may pass the edge here; the spring in Update brings it back.
    if (movementType_ == MovementType::Clamped) {
        position = position + CalculateOffset(position - content->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
    // Read by the next Update, which triples the spring's smoothing time for that one step and
    // then clears the flag.
    scrolling_ = true;
}

void ScrollRect::Update() {
    RectTransform* content = Content();
    if (!content) return;
    // A view shrunk to nothing (a dialog growing in from scale 0) has no space to measure the
    // content in; springing it back from there would throw it off its place.
    const Affine view = Viewport()->WorldMatrix();
    // A zero determinant means the matrix has no inverse, which measuring the bounds requires.
    if (view.a * view.d - view.b * view.c == 0) return;
    const float dt = GetEngine().GetClock().DeltaTime();
    UpdateBounds();
    Vec2 offset = CalculateOffset({});
    // Does nothing while the clock stands still, during a drag, or when the content is at rest
    // within its edges.
    if (dt > 0 && !dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
        Vec2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = AxisOf(velocity_, axis);
            if (movementType_ == MovementType::Elastic && AxisOf(offset, axis) != 0) {
                const float from = AxisOf(content->AnchoredPosition(), axis);
                // The spring takes over the current velocity, so a fling past the edge slows down
                // and returns without a jump.
                AxisOf(position, axis) = SmoothDamp(from, from + AxisOf(offset, axis), v,
                                                    scrolling_ ? elasticity_ * 3 : elasticity_, dt);
                if (std::abs(v) < 1) v = 0;
            } else if (inertia_) {
                // The rate is the share of speed kept per second, whatever the frame rate: at
                // 0.25, half a second leaves half the speed.
                v *= std::pow(decelerationRate_, dt);
                // Cuts off the endless tail of the decay, so the content comes to rest.
                if (std::abs(v) < 1) v = 0;
                AxisOf(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // Inertia may have carried the new position past an edge, so it is corrected before
            // being applied.
            offset = CalculateOffset(position - content->AnchoredPosition());
            position = position + offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dt > 0 && dragging_ && inertia_) {
        // prevPosition_ dates from the end of the last update, so this is the speed of the drag
        // since then.
        const Vec2 newVelocity = (content->AnchoredPosition() - prevPosition_) * (1 / dt);
        // Blends towards the new speed to smooth out jitter: a dt of 0.02 takes over a fifth of
        // the difference, and 0.1 or more takes all of it. The result feeds the inertia after
        // release.
        const float t = std::min(dt * 10, 1.0f);
        velocity_ = velocity_ + (newVelocity - velocity_) * t;
    }
    const bool changed = !(viewBounds_ == prevViewBounds_) ||
                         !(contentBounds_ == prevContentBounds_) ||
                         !(content->AnchoredPosition() == prevPosition_);
    // The first update has nothing to compare with, so it only records the state.
    if (changed && hasPrev_) onValueChanged.Invoke(NormalizedPosition());
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    // Read after the listeners have run, so a position they set is not taken for a new movement
    // next time.
    prevPosition_ = content->AnchoredPosition();
    hasPrev_ = true;
    scrolling_ = false;
}

float ScrollRect::NormalizedPosition(int axis) {
    // Brings the content's size up to date first, so children just added count. Each call pays for
    // a layout of the content.
    if (RectTransform* content = Content()) LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    UpdateBounds();
    const float contentSize = AxisOf(contentBounds_.Size(), axis);
    const float viewSize = AxisOf(viewBounds_.Size(), axis);
    const float contentMin = AxisOf(contentBounds_.min, axis);
    const float viewMin = AxisOf(viewBounds_.min, axis);
    // Nothing is hidden, so there is no range to divide by and the answer is one of the two ends.
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    // 0 shows the left or bottom end, 1 the right or top. With content 300 and view 100, a content
    // start 50 below the view's start gives 50 / 200 = 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = Content();
    if (!content) return;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    UpdateBounds();
    const float hidden = AxisOf(contentBounds_.Size(), axis) - AxisOf(viewBounds_.Size(), axis);
    // The inverse of the reading above: 0.25 with 200 hidden puts the content's start 50 below the
    // view's.
    const float contentMin = AxisOf(viewBounds_.min, axis) - value * hidden;
    Vec3 local = content->LocalPosition();
    const float current = axis == 0 ? local.x : local.y;
    // Shifts the local position by the distance between the wanted and the measured start.
    const float target = current + contentMin - AxisOf(contentBounds_.min, axis);
    if (std::abs(current - target) > 0.01f) {
        (axis == 0 ? local.x : local.y) = target;
        content->SetLocalPosition(local);
        // Otherwise leftover inertia would carry the content away from the position just set.
        AxisOf(velocity_, axis) = 0;
        UpdateBounds();
    }
}

Vec2 ScrollRect::NormalizedPosition() {
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

float ScrollRect::HorizontalNormalizedPosition() {
    return NormalizedPosition(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition(value, 0);
}

float ScrollRect::VerticalNormalizedPosition() {
    return NormalizedPosition(1);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(value, 1);
}

}  // namespace rt
