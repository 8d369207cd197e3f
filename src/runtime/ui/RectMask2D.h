// Clips everything beneath it to its rectangle (scroll views, masked strips): drawing is cut
// at its edges and the pointer cannot hit the hidden parts.
#pragma once

#include "runtime/core/Behaviour.h"

namespace rt {

class RectMask2D : public Behaviour {};

}  // namespace rt
