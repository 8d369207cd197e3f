/*
 * Draws textured triangles on SDL's software renderer. Draw walks the triangle list: two
 * neighbouring triangles that form an upright rectangle become one texture copy, and the rest are
 * cut into smaller triangles that gather in pending_ and go out in one call. Draw first sets the
 * renderer, texture, opacity and texture size that the other methods read, so those work only
 * within a Draw. Pending triangles are flushed before each copy, which keeps the drawing order.
 */
#include "runtime/sdl/SoftwareDrawing.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// Corners closer than this (in pixels) count as the same line.
constexpr float kSnap = 0.01f;

bool Near(float a, float b) {
    return std::abs(a - b) <= kSnap;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    // Only positions get the tolerance. Two corners at the same place with different texture
    // coordinates or colours stay distinct, so such a seam is not taken for a shared corner.
    return Near(a.position.x, b.position.x) && Near(a.position.y, b.position.y) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
           SameColor(a.color, b.color);
}

Uint8 Mid(Uint8 a, Uint8 b) {
    // The sum is computed as int, so it cannot overflow a byte, and halves round up: 254 and 255
    // give 510 / 2 = 255.
    return static_cast<Uint8>((a + b + 1) / 2);
}

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    // Position, colour and texture coordinates are all halved alike, so the two pieces show the
    // same part of the picture as the uncut triangle, apart from colour rounding.
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {Mid(a.color.r, b.color.r), Mid(a.color.g, b.color.g), Mid(a.color.b, b.color.b),
             Mid(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

float SquaredLength(const SDL_Vertex& a, const SDL_Vertex& b) {
    const float dx = a.position.x - b.position.x, dy = a.position.y - b.position.y;
    return dx * dx + dy * dy;
}

}  // namespace

void SoftwareDrawing::Draw(SDL_Renderer* renderer, SDL_Texture* texture, bool opaque,
                           std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    renderer_ = renderer;
    texture_ = texture;
    opaque_ = opaque;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth_, &textureHeight_);
    textureWidth_ = std::max(1, textureWidth_);
    textureHeight_ = std::max(1, textureHeight_);
    pending_.clear();
    const size_t count = indices.empty() ? vertices.size() : indices.size();
    auto corner = [&](size_t i) {
        return &vertices[indices.empty() ? i : static_cast<size_t>(indices[i])];
    };
    // A failed pair advances by one triangle, not two, so a rectangle may start at any triangle:
    // with 9 corners, a lone triangle at 0 is split and the pair at 3 is still tried. One or two
    // leftover corners are ignored.
    for (size_t i = 0; i + 2 < count;) {
        const SDL_Vertex* first[3] = {corner(i), corner(i + 1), corner(i + 2)};
        if (i + 5 < count) {
            const SDL_Vertex* second[3] = {corner(i + 3), corner(i + 4), corner(i + 5)};
            if (CopyIfRectangle(first, second)) {
                i += 6;
                continue;
            }
        }
        AddSplit(*first[0], *first[1], *first[2], 0);
        i += 3;
    }
    FlushTriangles();
}

// True means the pair is dealt with, even if nothing of it was visible; false leaves it to
// AddSplit. Each false return comes before the flush and the copy, so a refused pair has drawn
// nothing.
bool SoftwareDrawing::CopyIfRectangle(const SDL_Vertex* first[3], const SDL_Vertex* second[3]) {
    // The two triangles must be the halves of one rectangle: four distinct corners, two of
    // them shared, and the shared pair a diagonal.
    const SDL_Vertex* corners[4] = {first[0], first[1], first[2], nullptr};
    int shared = 0;
    const SDL_Vertex* sharedPair[2] = {nullptr, nullptr};
    for (const SDL_Vertex* v : {second[0], second[1], second[2]}) {
        bool found = false;
        for (int k = 0; k < 3; ++k) {
            if (SameVertex(*v, *corners[k])) {
                found = true;
                if (shared < 2) sharedPair[shared] = corners[k];
                ++shared;
            }
        }
        if (!found) {
            if (corners[3]) return false;
            corners[3] = v;
        }
    }
    if (shared != 2 || !corners[3]) return false;
    // The quad (0,0), (10,0), (10,10), (0,10) cut as 0-1-2 and 0-2-3 shares (0,0) and (10,10),
    // which differ in both x and y. A shared pair with equal x or y is a side, not a diagonal.
    if (Near(sharedPair[0]->position.x, sharedPair[1]->position.x) ||
        Near(sharedPair[0]->position.y, sharedPair[1]->position.y)) {
        return false;
    }
    float left = corners[0]->position.x, right = left;
    float top = corners[0]->position.y, bottom = top;
    for (const SDL_Vertex* v : corners) {
        left = std::min(left, v->position.x);
        right = std::max(right, v->position.x);
        top = std::min(top, v->position.y);
        bottom = std::max(bottom, v->position.y);
    }
    if (right - left <= kSnap || bottom - top <= kSnap) return false;
    // Every corner on the rectangle, u following x only, v following y only, one colour.
    float u[2] = {-1, -1}, v[2] = {-1, -1};
    for (const SDL_Vertex* c : corners) {
        const int column = Near(c->position.x, left) ? 0 : Near(c->position.x, right) ? 1 : -1;
        const int row = Near(c->position.y, top) ? 0 : Near(c->position.y, bottom) ? 1 : -1;
        if (column < 0 || row < 0 || !SameColor(c->color, corners[0]->color)) return false;
        // -1 marks a side not seen yet: the first corner on it sets the coordinate, and the other
        // must match it exactly.
        if (u[column] < 0) u[column] = c->tex_coord.x;
        if (v[row] < 0) v[row] = c->tex_coord.y;
        if (u[column] != c->tex_coord.x || v[row] != c->tex_coord.y) return false;
    }
    // Texture coordinates become whole texture pixels: 0.25 of a width of 128 is 32. A right edge
    // that lands left of the left one means a mirrored copy.
    const int x0 = static_cast<int>(std::lround(u[0] * static_cast<float>(textureWidth_)));
    const int x1 = static_cast<int>(std::lround(u[1] * static_cast<float>(textureWidth_)));
    const int y0 = static_cast<int>(std::lround(v[0] * static_cast<float>(textureHeight_)));
    const int y1 = static_cast<int>(std::lround(v[1] * static_cast<float>(textureHeight_)));
    if (x0 == x1 || y0 == y1) return false;
    const SDL_Rect wholeSource{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0),
                               std::abs(y1 - y0)};
    // Whole pixels: a copy whose size matches its source is a plain blit, far cheaper than the
    // stretching one that a fraction of a pixel would cause.
    const SDL_FRect wholeTarget{std::round(left), std::round(top),
                                std::round(right) - std::round(left),
                                std::round(bottom) - std::round(top)};
    // Each edge was rounded by itself, so rectangles with a common edge still meet: 10.4 to 20.6
    // becomes 10 to 21. An extent from 10.1 to 10.4 rounds to zero and draws nothing.
    if (wholeTarget.w <= 0 || wholeTarget.h <= 0) return true;  // thinner than a pixel
    const int flip = (x1 < x0 ? SDL_FLIP_HORIZONTAL : 0) | (y1 < y0 ? SDL_FLIP_VERTICAL : 0);

    FlushTriangles();  // whatever came before is drawn first
    SDL_Rect source = wholeSource;
    SDL_FRect target = wholeTarget;
    if (!ClipCopy(&source, &target, flip)) return true;  // nothing of it can be seen
    const SDL_Color color = corners[0]->color;
    SDL_SetTextureColorMod(texture_, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture_, color.a);
    // Opaque pixels at full alpha hide what is under them: a plain copy, no blending.
    const bool plain = opaque_ && color.a == 255;
    if (plain) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    // The copy with flipping goes through a rotating path (temporary pictures); only mirrored
    // copies take it.
    if (flip == 0) {
        SDL_RenderCopyF(renderer_, texture_, &source, &target);
    } else {
        SDL_RenderCopyExF(renderer_, texture_, &source, &target, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
    if (plain) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    // The tint and alpha stay on the texture between calls, so they go back to neutral for its
    // next use.
    SDL_SetTextureColorMod(texture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture_, 255);
    return true;
}

bool SoftwareDrawing::ClipCopy(SDL_Rect* source, SDL_FRect* target, int flip) const {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    // With no clip set, the limits are the edges of the whole output.
    if (!SDL_RenderIsClipEnabled(renderer_)) {
        clip.x = clip.y = 0;
        SDL_GetRendererOutputSize(renderer_, &clip.w, &clip.h);
    }
    const float left = std::max(target->x, static_cast<float>(clip.x));
    const float top = std::max(target->y, static_cast<float>(clip.y));
    const float right = std::min(target->x + target->w, static_cast<float>(clip.x + clip.w));
    const float bottom = std::min(target->y + target->h, static_cast<float>(clip.y + clip.h));
    if (right <= left || bottom <= top) return false;
    const bool whole = left == target->x && top == target->y && right == target->x + target->w &&
                       bottom == target->y + target->h;
    const bool stretched =
        source->w != static_cast<int>(target->w) || source->h != static_cast<int>(target->h);
    // SDL stretches a copy that crosses the picture's edge through a temporary picture of its
    // whole size; cutting it to what can be seen first avoids that (a mirrored copy is left
    // whole, the part it keeps would be the other side).
    if (whole || !stretched || flip != 0) return true;
    // Source pixels per target pixel. A source 100 wide drawn 200 wide at x = -50 gives 0.5: with
    // the clip starting at 0, 50 hidden target pixels skip 25 source pixels, leaving 75 to fill
    // 150.
    const float sx = static_cast<float>(source->w) / target->w;
    const float sy = static_cast<float>(source->h) / target->h;
    const int x0 = source->x + static_cast<int>(std::lround((left - target->x) * sx));
    const int y0 = source->y + static_cast<int>(std::lround((top - target->y) * sy));
    const int x1 = source->x + static_cast<int>(std::lround((right - target->x) * sx));
    const int y1 = source->y + static_cast<int>(std::lround((bottom - target->y) * sy));
    if (x1 <= x0 || y1 <= y0) return false;
    *source = {x0, y0, x1 - x0, y1 - y0};
    *target = {left, top, right - left, bottom - top};
    return true;
}

void SoftwareDrawing::AddSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                               int depth) {
    const float left = std::min({a.position.x, b.position.x, c.position.x});
    const float right = std::max({a.position.x, b.position.x, c.position.x});
    const float top = std::min({a.position.y, b.position.y, c.position.y});
    const float bottom = std::max({a.position.y, b.position.y, c.position.y});
    const double area = static_cast<double>(right - left) * static_cast<double>(bottom - top);
    const double side = std::max(textureWidth_, textureHeight_);
    // The measure is the bounding box's area times the texture's longer side, so a larger texture
    // means smaller pieces: a 200 x 100 box with a side of 512 counts 10,240,000. The depth cap
    // ends the recursion regardless, at no more than 2 to the power kMaxDepth pieces.
    if (area * side <= kLimit || depth >= kMaxDepth) {
        pending_.insert(pending_.end(), {a, b, c});
        return;
    }
    // Halve across the longest edge, keeping the winding of the triangle.
    const float ab = SquaredLength(a, b), bc = SquaredLength(b, c), ca = SquaredLength(c, a);
    // Cutting the longest edge keeps the pieces from becoming slivers. For (0,0), (10,0), (10,10)
    // the squared lengths are 100, 100 and 200, so the last branch cuts c-a at (5,5).
    if (ab >= bc && ab >= ca) {
        const SDL_Vertex m = Midpoint(a, b);
        AddSplit(a, m, c, depth + 1);
        AddSplit(m, b, c, depth + 1);
    } else if (bc >= ca) {
        const SDL_Vertex m = Midpoint(b, c);
        AddSplit(a, b, m, depth + 1);
        AddSplit(a, m, c, depth + 1);
    } else {
        const SDL_Vertex m = Midpoint(c, a);
        AddSplit(a, b, m, depth + 1);
        AddSplit(m, b, c, depth + 1);
    }
}

void SoftwareDrawing::FlushTriangles() {
    if (pending_.empty()) return;
    // There is no index list: every three vertices in a row are one triangle, as AddSplit appended
    // them.
    SDL_RenderGeometry(renderer_, texture_, pending_.data(), static_cast<int>(pending_.size()),
                       nullptr, 0);
    pending_.clear();
}

}  // namespace rt
