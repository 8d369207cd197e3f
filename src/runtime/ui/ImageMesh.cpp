/*
 * Builds the triangles for simple, sliced and filled images. Shapes are mostly worked out in a
 * unit square, where a point serves both as texture coordinate and, through ToRect, as position in
 * the rectangle. AddFilled handles straight fills and the empty and full cases itself and leaves
 * partial radial fills to AddRadial. That one takes its centre and angles from SetupFor and finds
 * its outer points with RayToSquareEdge.
 */
#include "runtime/ui/ImageMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace rt::image_mesh {
namespace {

constexpr float kPi = 3.14159265358979f;

Vec2 ToRect(const Rect& rect, Vec2 unit) {
    return {rect.x + unit.x * rect.width, rect.y + unit.y * rect.height};
}

// Where a ray from `centre` at `degrees` leaves the unit square.
Vec2 RayToSquareEdge(Vec2 centre, float degrees) {
    const float r = degrees * kPi / 180.0f;
    const float dx = std::cos(r), dy = std::sin(r);
    // The nearest edge in the ray's direction wins. The 1e-6 thresholds ignore rounding noise: at
    // 180 degrees from (0.5, 0) the sine is a tiny negative number, and without the threshold the
    // bottom edge would give t = 0 and the ray would end at its own centre.
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - centre.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -centre.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - centre.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -centre.y / dy);
    return {std::clamp(centre.x + dx * t, 0.0f, 1.0f), std::clamp(centre.y + dy * t, 0.0f, 1.0f)};
}

// The picture covers the angles from low to low + range as seen from the centre.
struct RadialSetup {
    Vec2 centre;  // in the unit square
    float low;    // first angle inside the picture, degrees counter-clockwise from +x
    float range;  // 90, 180 or 360
};

RadialSetup SetupFor(Image::FillMethod method, int origin) {
    switch (method) {
        case Image::FillMethod::Radial90: {
            // Indexed by origin in the order of Origin90. From the top left corner (0, 1), for
            // instance, the picture spans 270 to 360 degrees.
            static constexpr std::array<Vec2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
            static constexpr std::array<float, 4> lows{0, 270, 180, 90};
            const int o = std::clamp(origin, 0, 3);
            return {corners[o], lows[o], 90};
        }
        case Image::FillMethod::Radial180: {
            // Middles of the edges in the order of Origin180; the bottom one sees the picture from
            // 0 to 180 degrees.
            static constexpr std::array<Vec2, 4> edges{
                {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
            static constexpr std::array<float, 4> lows{0, 270, 180, 90};
            const int o = std::clamp(origin, 0, 3);
            return {edges[o], lows[o], 180};
        }
        default: {
            // The start points down, right, up or left from the middle.
            static constexpr std::array<float, 4> starts{270, 0, 90, 180};
            return {{0.5f, 0.5f}, starts[std::clamp(origin, 0, 3)], 360};
        }
    }
}

void AddRadial(UIMesh& mesh, const Rect& rect, Image::FillMethod method, int origin, bool clockwise,
               float amount) {
    const RadialSetup setup = SetupFor(method, origin);
    const float sweep = amount * setup.range;
    float from = 0;
    // A full circle starts at low and grows either way from there. A quarter or half has two ends,
    // so a clockwise fill starts at the far one: range 90, low 0 and amount 0.5 reveal 45 to 90
    // degrees.
    if (setup.range >= 360) {
        from = clockwise ? setup.low - sweep : setup.low;
    } else {
        from = clockwise ? setup.low + setup.range - sweep : setup.low;
    }
    // The revealed part is star-shaped from the centre: centre, the first edge point, the
    // corners inside the sweep by angle, the last edge point.
    std::vector<Vec2> outline;
    outline.push_back(RayToSquareEdge(setup.centre, from));
    struct Corner {
        float relative;
        Vec2 point;
    };
    std::vector<Corner> inside;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 d = corner - setup.centre;
        // The centre can itself be a corner, which has no direction and already is a vertex.
        if (std::abs(d.x) < 1e-6f && std::abs(d.y) < 1e-6f) continue;
        const float angle = std::atan2(d.y, d.x) * 180.0f / kPi;
        // Angle counted from the start of the sweep. Adding 720 keeps the argument of fmod
        // positive, so the result lies in 0 to 360.
        const float relative = std::fmod(angle - from + 720.0f, 360.0f);
        // The margins leave out corners that coincide with the first or last edge point. Example:
        // a full-circle fill starting at the top, clockwise at 0.25, sweeps 0 to 90 degrees and
        // keeps just (1, 1), at 45.
        if (relative > 1e-4f && relative < sweep - 1e-4f) inside.push_back({relative, corner});
    }
    std::sort(inside.begin(), inside.end(),
              [](const Corner& a, const Corner& b) { return a.relative < b.relative; });
    for (const Corner& c : inside) outline.push_back(c.point);
    outline.push_back(RayToSquareEdge(setup.centre, from + sweep));

    const int centre = mesh.AddVertex(ToRect(rect, setup.centre), setup.centre);
    int previous = mesh.AddVertex(ToRect(rect, outline[0]), outline[0]);
    // A fan around the centre in order of rising angle, for both fill directions; neighbouring
    // triangles share an edge vertex.
    for (size_t i = 1; i < outline.size(); ++i) {
        const int next = mesh.AddVertex(ToRect(rect, outline[i]), outline[i]);
        mesh.AddTriangle(centre, previous, next);
        previous = next;
    }
}

}  // namespace

void AddSimple(UIMesh& mesh, const Rect& rect) {
    mesh.AddQuad({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, {0, 0}, {1, 1});
}

void AddSliced(UIMesh& mesh, const Rect& rect, const Sprite& sprite, bool fillCenter) {
    float left = sprite.borderLeft, right = sprite.borderRight;
    float bottom = sprite.borderBottom, top = sprite.borderTop;
    if (left + right <= 0 && bottom + top <= 0) {
        AddSimple(mesh, rect);
        return;
    }
    // Scales both borders by one factor so that they meet without overlapping: 20 + 20 in a width
    // of 30 become 15 + 15.
    if (left + right > rect.width && left + right > 0) {
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float w = sprite.nativeSize.x > 0 ? sprite.nativeSize.x : 1;
    const float h = sprite.nativeSize.y > 0 ? sprite.nativeSize.y : 1;
    const std::array<float, 4> xs{rect.x, rect.x + left, rect.x + rect.width - right,
                                  rect.x + rect.width};
    const std::array<float, 4> ys{rect.y, rect.y + bottom, rect.y + rect.height - top,
                                  rect.y + rect.height};
    // Texture coordinates use the unscaled borders, so a shrunken corner still shows its whole
    // part of the picture. A border of 20 in a picture 100 wide ends at 0.2.
    const std::array<float, 4> us{0, sprite.borderLeft / w, 1 - sprite.borderRight / w, 1};
    const std::array<float, 4> vs{0, sprite.borderBottom / h, 1 - sprite.borderTop / h, 1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (!fillCenter && row == 1 && col == 1) continue;
            // Drops parts without area, such as the middle column once the borders have been
            // shrunk to fit.
            if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            mesh.AddQuad({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                         {us[col + 1], vs[row + 1]});
        }
    }
}

void AddFilled(UIMesh& mesh, const Rect& rect, Image::FillMethod method, int origin, bool clockwise,
               float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    switch (method) {
        case Image::FillMethod::Horizontal: {
            const bool fromRight = origin == static_cast<int>(Image::OriginHorizontal::Right);
            // Position and texture are cut alike, so the picture is uncovered rather than
            // squeezed: 0.3 from the right shows 0.7 to 1.
            const float u0 = fromRight ? 1 - amount : 0, u1 = fromRight ? 1 : amount;
            mesh.AddQuad(ToRect(rect, {u0, 0}), ToRect(rect, {u1, 1}), {u0, 0}, {u1, 1});
            return;
        }
        case Image::FillMethod::Vertical: {
            const bool fromTop = origin == static_cast<int>(Image::OriginVertical::Top);
            const float v0 = fromTop ? 1 - amount : 0, v1 = fromTop ? 1 : amount;
            mesh.AddQuad(ToRect(rect, {0, v0}), ToRect(rect, {1, v1}), {0, v0}, {1, v1});
            return;
        }
        default:
            // Covers the three radial methods. AddRadial therefore gets an amount strictly between
            // 0 and 1.
            if (amount >= 1) {
                AddSimple(mesh, rect);
                return;
            }
            AddRadial(mesh, rect, method, origin, clockwise, amount);
    }
}

Rect PreserveAspect(const Rect& rect, Vec2 pictureSize, Vec2 pivot) {
    // Without a positive size there is no ratio to keep, and the rectangle comes back unchanged.
    if (pictureSize.x <= 0 || pictureSize.y <= 0 || rect.width <= 0 || rect.height <= 0) {
        return rect;
    }
    Rect out = rect;
    const float pictureRatio = pictureSize.x / pictureSize.y;
    const float rectRatio = rect.width / rect.height;
    // A relatively wider picture keeps the full width and loses height. A 200 by 100 picture in a
    // 100 by 100 rectangle becomes 50 high, and a pivot of 0.5 moves it up by 25.
    if (pictureRatio > rectRatio) {
        out.height = rect.width / pictureRatio;
        out.y += (rect.height - out.height) * pivot.y;
    } else {
        out.width = rect.height * pictureRatio;
        out.x += (rect.width - out.width) * pivot.x;
    }
    return out;
}

}  // namespace rt::image_mesh
