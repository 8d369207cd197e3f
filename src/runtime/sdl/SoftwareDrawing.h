// Drawing of textured meshes on SDL's software renderer. Its triangle rasteriser (SDL 2.26)
// overflows its fixed-point arithmetic, and crashes, once a triangle's covered area times the
// texture's side passes about 2^29, and it samples the nearest texel. So:
//   - an axis-aligned rectangle with a straight texture mapping and one colour (an image, a
//     slice of one, a line of text: nearly everything the UI draws) is blitted, with linear
//     filtering, as a texture copy;
//   - any other triangle too large for the rasteriser is halved until it is small enough (the
//     mapping of a triangle is linear, so the halves map as the whole did).
// Painter's order within a mesh is kept.
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

namespace rt {

class SoftwareDrawing {
  public:
    // Draws `vertices` (output pixels) as triangles: three indices each, or three vertices
    // each when there are no indices. An `opaque` texture's untinted copies are not blended.
    void Draw(SDL_Renderer* renderer, SDL_Texture* texture, bool opaque,
              std::span<const SDL_Vertex> vertices, std::span<const int> indices);

    // The bound kept for (bounding box area x texture side), well below the overflow.
    static constexpr double kLimit = 134217728.0;  // 2^27
    // The deepest split of one triangle (each halves it): 2^16 pieces at most.
    static constexpr int kMaxDepth = 16;

  private:
    bool CopyIfRectangle(const SDL_Vertex* first[3], const SDL_Vertex* second[3]);
    // Cuts a copy to the clip rectangle; false when nothing of it is inside.
    bool ClipCopy(SDL_Rect* source, SDL_FRect* target, int flip) const;
    void AddSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);
    void FlushTriangles();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool opaque_ = false;
    int textureWidth_ = 1;
    int textureHeight_ = 1;
    std::vector<SDL_Vertex> pending_;  // triangles waiting to be drawn, in order
};

}  // namespace rt
