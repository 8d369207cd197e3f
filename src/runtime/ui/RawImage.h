// A texture drawn over the rectangle, with an optional part of it (uv rectangle).
#pragma once

#include <memory>

#include "runtime/ui/Graphic.h"

namespace rt {

class RawImage : public Graphic {
  public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    // The part of the texture shown, in 0..1 with y upwards; the whole texture by default.
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv);
    // Resizes the rectangle to the texture's size in pixels.
    void SetNativeSize();

  protected:
    void OnPopulateMesh(UIMesh& mesh, const Rect& rect) override;
    const Texture* MainTexture(UIDrawContext& context) override;

  private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace rt
