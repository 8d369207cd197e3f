// The root of a drawn UI tree. A root object with a Canvas spans the canvas (the reference
// screen as the UI scaler sizes it); canvases are drawn in the order of the scene's roots.
#pragma once

#include "runtime/core/Behaviour.h"

namespace rt {

class Canvas : public Behaviour {};

}  // namespace rt
