// The template of the ranking prize dialog, "Prefabs/AwardRankPanel".
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

void RegisterAwardRankTemplate(rt::Templates& templates);

}  // namespace bingo
