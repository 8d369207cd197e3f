// Triangles of one graphic in its own local space, kept between frames and mapped to the
// canvas when drawn.
#pragma once

#include <vector>

#include "runtime/core/Renderer.h"

namespace rt {

class UIMesh {
  public:
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }

    // Adds a vertex; `uv` is given with v upwards (0 at the picture's bottom edge).
    int AddVertex(Vec2 position, Vec2 uvUp, Color color = Color::White()) {
        vertices.push_back({position, {uvUp.x, 1.0f - uvUp.y}, color});
        return static_cast<int>(vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    // An axis-aligned quad from `min` to `max` with the picture's part `uvMin`..`uvMax`.
    void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color = Color::White()) {
        const int a = AddVertex(min, uvMin, color);
        const int b = AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
        const int c = AddVertex(max, uvMax, color);
        const int d = AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
        AddTriangle(a, b, c);
        AddTriangle(c, d, a);
    }

    std::vector<Vertex> vertices;  // positions in local space
    std::vector<int> indices;
};

}  // namespace rt
