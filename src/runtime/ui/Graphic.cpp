/*
 * Draws a graphic as one mesh with one tint: Draw calls Render, which takes the cached mesh from
 * MeshFor and hands it to the context with the texture and FinalTint. The tint is worked out at
 * each draw, so colour changes need no new mesh.
 */
#include "runtime/ui/Graphic.h"

namespace rt {

// The weights add up to 1, so white stays white, while pure red becomes 0.299 in each channel.
Color Desaturate(Color color) {
    const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {grey, grey, grey, color.a};
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void Graphic::SetColor(Color color) {
    color_ = color;
}

void Graphic::SetAlpha(float alpha) {
    color_.a = alpha;
}

Color Graphic::DrawColor() const {
    return Multiply(color_, rendererColor_);
}

Color Graphic::FinalTint(const UIDrawContext& context) const {
    Color tint = DrawColor();
    tint.a *= context.GroupAlpha();
    // Grey comes last, so it also covers the renderer colour.
    return grey_ ? Desaturate(tint) : tint;
}

void Graphic::Draw(UIDrawContext& context, const Rect& rect) {
    Render(context, rect);
}

const UIMesh& Graphic::MeshFor(const Rect& rect) {
    // A changed rectangle triggers a rebuild too, because the vertices contain its coordinates.
    if (meshDirty_ || !(rect == meshRect_)) {
        mesh_.Clear();
        OnPopulateMesh(mesh_, rect);
        meshRect_ = rect;
        meshDirty_ = false;
    }
    return mesh_;
}

void Graphic::OnPopulateMesh(UIMesh& mesh, const Rect& rect) {
    mesh.AddQuad({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, {0, 0}, {1, 1});
}

const Texture* Graphic::MainTexture(UIDrawContext& /*context*/) {
    return nullptr;
}

void Graphic::Render(UIDrawContext& context, const Rect& rect) {
    const UIMesh& mesh = MeshFor(rect);
    if (mesh.Empty()) return;
    context.DrawMesh(MainTexture(context), mesh, FinalTint(context));
}

}  // namespace rt
