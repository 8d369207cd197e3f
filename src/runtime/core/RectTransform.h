// Placement of a scene object in its parent's rectangle, as UI layouts describe it: anchors,
// pivot, anchored position and size delta, plus scale and a rotation about the view axis.
// The UI space has x to the right and y upwards; the canvas root spans the reference screen.
#pragma once

#include "runtime/core/Math.h"

namespace rt {

class GameObject;

class RectTransform {
  public:
    explicit RectTransform(GameObject& owner) : owner_(owner) {}

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec3 LocalScale() const { return localScale_; }
    float LocalRotation() const { return rotation_; }  // degrees, counter-clockwise
    float LocalZ() const { return z_; }

    void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min, anchorMax_ = max; }
    void SetPivot(Vec2 v) { pivot_ = v; }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }
    void SetLocalScale(Vec3 v) { localScale_ = v; }
    void SetLocalRotation(float degrees) { rotation_ = degrees; }

    // Stretches over the whole parent rectangle.
    void StretchToParent();
    // Centre anchors and pivot with the given size, at anchored position (x, y).
    void SetCentered(Vec2 size, Vec2 position = {});

    // The rectangle in local space (origin at the pivot).
    Rect LocalRect() const;
    Vec2 Size() const;
    void SetSize(Vec2 size);  // adjusts the size delta so that the rectangle has this size

    // Position of the pivot in the parent's local space (z kept for 3D-style callers).
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 p);
    // Position of the pivot in canvas (world) space.
    Vec3 Position() const;
    void SetPosition(Vec3 p);

    // Local to parent, and local to world.
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;

    GameObject& Owner() const { return owner_; }

  private:
    Rect ParentRect() const;

    GameObject& owner_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Vec3 localScale_{1, 1, 1};
    float rotation_ = 0;
    float z_ = 0;
};

}  // namespace rt
