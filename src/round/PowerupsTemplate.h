// The template of the powerups screen, "Prefabs/PowerupsPanel".
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

void RegisterPowerupsTemplate(rt::Templates& templates);

}  // namespace bingo
