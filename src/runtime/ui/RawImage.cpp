/*
 * Draws one quad over the rectangle, mapped to the chosen uv part of a shared texture. Changing
 * the texture or the uv rectangle marks the vertices dirty so the mesh is filled again.
 */
#include "runtime/ui/RawImage.h"

#include "runtime/core/GameObject.h"

namespace rt {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uv) {
    uvRect_ = uv;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    // Counts only the shown part: a texture 256 wide with uv width 0.5 gives 128.
    Transform().SetSize({static_cast<float>(texture_->Width()) * uvRect_.width,
                         static_cast<float>(texture_->Height()) * uvRect_.height});
}

void RawImage::OnPopulateMesh(UIMesh& mesh, const Rect& rect) {
    mesh.AddQuad({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height},
                 {uvRect_.x, uvRect_.y}, {uvRect_.x + uvRect_.width, uvRect_.y + uvRect_.height});
}

const Texture* RawImage::MainTexture(UIDrawContext& /*context*/) {
    return texture_.get();
}

}  // namespace rt
