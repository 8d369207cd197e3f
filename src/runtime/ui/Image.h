// A picture on the UI: simple (stretched), sliced (nine-slice from the sprite's borders) or
// filled (a bar or a clock-hand reveal by a fill amount), tinted by the graphic's colour.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "runtime/core/Resources.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/ILayoutElement.h"

namespace rt {

class Image : public Graphic, public ILayoutElement {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins, by method (the value of FillOrigin()).
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Removes the picture (the image then draws its plain colour).
    void SetSprite(std::nullptr_t) { SetSprite(std::shared_ptr<Sprite>{}); }
    // Loads the picture at a resource path through the engine's cache; false when missing
    // (the image then keeps no picture and draws its plain colour).
    bool SetSprite(const std::string& path);

    Type GetType() const { return type_; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    // 0..1; values outside are clamped.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    // Sliced images: whether the middle part is drawn.
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);
    // Simple and filled images keep the picture's shape inside the rectangle.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);

    // Resizes the rectangle to the picture's own size.
    void SetNativeSize();

    float PreferredSize(int axis) override;

  protected:
    void OnPopulateMesh(UIMesh& mesh, const Rect& rect) override;
    const Texture* MainTexture(UIDrawContext& context) override;

  private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    // The grey copy of the picture, made once per picture by the renderer.
    std::shared_ptr<Texture> greyTexture_;
    const Texture* greySource_ = nullptr;
};

}  // namespace rt
