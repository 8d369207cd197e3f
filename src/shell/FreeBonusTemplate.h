// The free bonus widget as the lobby's template places it: the gift plate with its countdown
// well, the collect button over the well, the sparks and the chips' fly target.
#pragma once

#include "runtime/core/Math.h"

namespace rt {
class GameObject;
}

namespace bingo {

class FreeBonus;

FreeBonus& BuildFreeBonus(rt::GameObject& parent, rt::Vec2 position);

}  // namespace bingo
