// The template of the golden egg dialog, "Prefabs/SmashEggPanel", with its "MashEgg"
// animation.
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

void RegisterSmashEggTemplate(rt::Templates& templates);

}  // namespace bingo
