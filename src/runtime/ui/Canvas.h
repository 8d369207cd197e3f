// The root of a drawn UI tree. A root object with a Canvas spans the canvas (the reference
// screen as the UI scaler sizes it); canvases are drawn in the order of the scene's roots.
//
// A Canvas on an object inside a tree is a layer of its own once its sorting is overridden:
// the object and everything beneath it are drawn after the rest of their root canvas (layers
// in order of their sorting order, then of the tree), still placed, faded and clipped by the
// objects above them. Such a layer takes taps only with a GraphicRaycaster beside it; it is
// then hit before everything else of its root canvas. Without the override the Canvas changes
// nothing.
#pragma once

#include "runtime/core/Behaviour.h"

namespace rt {

class Canvas : public Behaviour {
  public:
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

  private:
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
};

// Lets the pointer hit the graphics of a nested canvas layer (see Canvas).
class GraphicRaycaster : public Behaviour {};

}  // namespace rt
