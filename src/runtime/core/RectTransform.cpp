/*
 * Derives an object's rectangle, position and matrices from its anchors, pivot, offsets, scale and
 * rotation. Nothing derived is stored: each query climbs the parents again, so a change to a
 * parent shows at once in its children. The setters for size and position solve the same equations
 * backwards against the parent as it is at that moment.
 */
#include "runtime/core/RectTransform.h"

#include "runtime/core/GameObject.h"

namespace rt {

// The pivot, scale and rotation stay as they were.
void RectTransform::StretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
}

void RectTransform::SetCentered(Vec2 size, Vec2 position) {
    anchorMin_ = anchorMax_ = pivot_ = {0.5f, 0.5f};
    sizeDelta_ = size;
    anchoredPosition_ = position;
}

// Without a parent the anchors have no effect: the size is the size delta and the position is the
// anchored position.
Rect RectTransform::ParentRect() const {
    GameObject* parent = owner_.Parent();
    return parent ? parent->Transform().LocalRect() : Rect{0, 0, 0, 0};
}

// With anchors 0 to 1 in a parent 200 wide, a size delta of -20 gives 180. Scale is not included.
Vec2 RectTransform::Size() const {
    const Rect parent = ParentRect();
    return {(anchorMax_.x - anchorMin_.x) * parent.width + sizeDelta_.x,
            (anchorMax_.y - anchorMin_.y) * parent.height + sizeDelta_.y};
}

void RectTransform::SetSize(Vec2 size) {
    const Rect parent = ParentRect();
    sizeDelta_ = {size.x - (anchorMax_.x - anchorMin_.x) * parent.width,
                  size.y - (anchorMax_.y - anchorMin_.y) * parent.height};
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// In a parent 200 wide with a centred pivot, x runs from -100 to 100; anchors 0 to 1 and pivot
// 0.25 put the reference at -50.
Vec3 RectTransform::LocalPosition() const {
    const Rect parent = ParentRect();
    // The anchor rectangle in the parent; the reference point is the anchors' point at the
    // pivot's fraction, offset by the anchored position.
    const float minX = parent.x + anchorMin_.x * parent.width;
    const float minY = parent.y + anchorMin_.y * parent.height;
    const float maxX = parent.x + anchorMax_.x * parent.width;
    const float maxY = parent.y + anchorMax_.y * parent.height;
    const float refX = Lerp(minX, maxX, pivot_.x);
    const float refY = Lerp(minY, maxY, pivot_.y);
    return {refX + anchoredPosition_.x, refY + anchoredPosition_.y, z_};
}

void RectTransform::SetLocalPosition(Vec3 p) {
    const Vec3 current = LocalPosition();
    anchoredPosition_ = anchoredPosition_ + Vec2{p.x - current.x, p.y - current.y};
    z_ = p.z;
}

// The rightmost factor acts first: scale, then rotation, both about the pivot, then the move into
// the parent.
Affine RectTransform::LocalMatrix() const {
    const Vec3 p = LocalPosition();
    return Affine::Translate({p.x, p.y}) * Affine::RotateDegrees(rotation_) *
           Affine::Scale({localScale_.x, localScale_.y});
}

Affine RectTransform::WorldMatrix() const {
    GameObject* parent = owner_.Parent();
    return parent ? parent->Transform().WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 RectTransform::Position() const {
    const Vec2 p = WorldMatrix().Apply({0, 0});
    return {p.x, p.y, z_};
}

// Takes x and y back through the parent's world matrix, which must be invertible, so no scale
// above may be 0. z passes through unchanged.
void RectTransform::SetPosition(Vec3 p) {
    GameObject* parent = owner_.Parent();
    const Vec2 local =
        parent ? parent->Transform().WorldMatrix().Inverse().Apply({p.x, p.y}) : Vec2{p.x, p.y};
    SetLocalPosition({local.x, local.y, p.z});
}

}  // namespace rt
