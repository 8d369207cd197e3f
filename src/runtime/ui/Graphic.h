// The base of everything the UI draws: a colour, whether the pointer can hit it, and the grey
// look used for items that are not available. Subclasses build their triangles in local space;
// the mesh is kept until something that shapes it changes.
#pragma once

#include <memory>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Math.h"
#include "runtime/ui/UIDrawContext.h"
#include "runtime/ui/UIMesh.h"

namespace rt {

class Graphic : public Behaviour {
  public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    // Sets only the opacity of the colour.
    void SetAlpha(float alpha);

    // Whether pointer events can hit this graphic (on by default).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // The grey look: drawn desaturated while on.
    bool IsGrey() const { return grey_; }
    void SetGrey(bool grey) { grey_ = grey; }

    // A second colour multiplied in when drawn, driven by widget transitions (a pressed
    // button's tint, a toggle's check mark fading) so that the graphic's own colour stays free.
    Color RendererColor() const { return rendererColor_; }
    void SetRendererColor(Color color) { rendererColor_ = color; }

    // The colour the graphic is drawn with before alpha groups: colour x renderer colour.
    Color DrawColor() const;

    // Asks for the mesh to be built again before the next draw.
    void SetVerticesDirty() { meshDirty_ = true; }

    // Draws the graphic; `rect` is its rectangle in local space. Called by the UI renderer.
    void Draw(UIDrawContext& context, const Rect& rect);
    // Whether a point in local space counts as a hit (inside the rectangle is already known).
    virtual bool IsRaycastLocationValid(Vec2 /*localPoint*/) const { return true; }

  protected:
    // Builds the triangles for the rectangle; the default is one plain quad.
    virtual void OnPopulateMesh(UIMesh& mesh, const Rect& rect);
    // The picture the mesh samples; nullptr draws plain colour.
    virtual const Texture* MainTexture(UIDrawContext& context);
    // Draws; graphics made of several pictures (text) override this.
    virtual void Render(UIDrawContext& context, const Rect& rect);

    // Colour of the draw after alpha groups and the grey look.
    Color FinalTint(const UIDrawContext& context) const;
    // The mesh for the rectangle, rebuilt when dirty or when the rectangle changed.
    const UIMesh& MeshFor(const Rect& rect);

  private:
    Color color_ = Color::White();
    Color rendererColor_ = Color::White();
    bool raycastTarget_ = true;
    bool grey_ = false;
    bool meshDirty_ = true;
    Rect meshRect_;
    UIMesh mesh_;
};

// The grey look of a colour: its luminance in every channel, alpha kept.
Color Desaturate(Color color);
Color Multiply(Color a, Color b);

}  // namespace rt
