// The triangles of the three image types, in the image's local space.
#pragma once

#include "runtime/core/Math.h"
#include "runtime/core/Resources.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/UIMesh.h"

namespace rt::image_mesh {

// The whole picture stretched over the rectangle.
void AddSimple(UIMesh& mesh, const Rect& rect);
// Nine parts: corners keep their size, edges stretch along, the middle both ways. Borders
// larger than the rectangle shrink in proportion.
void AddSliced(UIMesh& mesh, const Rect& rect, const Sprite& sprite, bool fillCenter);
// The revealed part of the picture for a fill method, origin, direction and amount.
void AddFilled(UIMesh& mesh, const Rect& rect, Image::FillMethod method, int origin, bool clockwise,
               float amount);
// The largest rectangle of the picture's shape inside `rect`, placed by the pivot.
Rect PreserveAspect(const Rect& rect, Vec2 pictureSize, Vec2 pivot);

}  // namespace rt::image_mesh
