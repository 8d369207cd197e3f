// The template of the bet screen, "Prefabs/BetPanel".
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

void RegisterBetTemplate(rt::Templates& templates);

}  // namespace bingo
