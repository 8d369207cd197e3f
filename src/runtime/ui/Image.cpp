/*
 * Holds the settings of a picture and turns them into a mesh and a texture for drawing. The
 * setters mark the vertices dirty, and OnPopulateMesh later picks the image_mesh function for the
 * current type. MainTexture supplies the texture, swapping in a cached grey copy while the graphic
 * is grey.
 */
#include "runtime/ui/Image.h"

#include <algorithm>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/ImageMesh.h"

namespace rt {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    // The cache is keyed by a raw texture pointer, so it is dropped along with the old sprite; a
    // new texture could otherwise turn up at the same address and match.
    greyTexture_.reset();
    greySource_ = nullptr;
    SetVerticesDirty();
}

bool Image::SetSprite(const std::string& path) {
    Engine* engine = GetGameObject().GetScene().GetEngine();
    std::shared_ptr<Sprite> sprite = engine ? engine->GetResources().LoadSprite(path) : nullptr;
    // A failed load returns before the current sprite is touched.
    if (!sprite) return false;
    SetSprite(std::move(sprite));
    return true;
}

void Image::SetType(Type type) {
    type_ = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // Clamping comes first, so raising a full image from 1 to 1.5 counts as no change and rebuilds
    // nothing.
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    fillClockwise_ = clockwise;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
    fillCenter_ = fill;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    preserveAspect_ = preserve;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    Transform().SetSize(sprite_->nativeSize);
    SetVerticesDirty();
}

float Image::PreferredSize(int axis) {
    if (!sprite_) return 0;
    // A sliced picture can stretch its middle, so it asks just for the room its borders need.
    if (type_ == Type::Sliced) {
        return axis == 0 ? sprite_->borderLeft + sprite_->borderRight
                         : sprite_->borderBottom + sprite_->borderTop;
    }
    return axis == 0 ? sprite_->nativeSize.x : sprite_->nativeSize.y;
}

void Image::OnPopulateMesh(UIMesh& mesh, const Rect& rect) {
    Rect area = rect;
    // Sliced images are left out because their borders already keep their shape while the middle
    // stretches.
    if (preserveAspect_ && sprite_ && type_ != Type::Sliced) {
        area = image_mesh::PreserveAspect(rect, sprite_->nativeSize, Transform().Pivot());
    }
    switch (type_) {
        case Type::Simple:
            image_mesh::AddSimple(mesh, area);
            break;
        case Type::Sliced:
            // Without a sprite there are no borders to slice by, so a plain quad is drawn.
            if (sprite_) {
                image_mesh::AddSliced(mesh, area, *sprite_, fillCenter_);
            } else {
                image_mesh::AddSimple(mesh, area);
            }
            break;
        case Type::Filled:
            image_mesh::AddFilled(mesh, area, fillMethod_, fillOrigin_, fillClockwise_,
                                  fillAmount_);
            break;
    }
}

const Texture* Image::MainTexture(UIDrawContext& context) {
    if (!sprite_ || !sprite_->texture) return nullptr;
    Texture* texture = sprite_->texture.get();
    if (!IsGrey()) return texture;
    if (greySource_ != texture) {
        greyTexture_ = context.Renderer().MakeGreyCopy(*texture);
        // Recorded even when no copy was made, so a failed copy isn't retried on each draw; the
        // coloured texture is used instead.
        greySource_ = texture;
    }
    return greyTexture_ ? greyTexture_.get() : texture;
}

}  // namespace rt
