/*
 * Transforms vertices into canvas space on the CPU and hands them to the renderer, so Begin must
 * set the placement first. Group alpha is not applied here; the tint has to carry it.
 */
#include "runtime/ui/UIDrawContext.h"

namespace rt {

void UIDrawContext::DrawMesh(const Texture* texture, const UIMesh& mesh, Color tint) {
    if (mesh.Empty()) return;
    scratch_.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& v = mesh.vertices[i];
        Vertex& out = scratch_[i];
        out.position = world_.Apply(v.position);
        out.uv = v.uv;
        out.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b,
                     v.color.a * tint.a};
    }
    // The mesh's indices stay valid because scratch_ keeps the vertex order.
    renderer_->DrawGeometry(texture, scratch_, mesh.indices);
    ++drawCalls_;
}

}  // namespace rt
