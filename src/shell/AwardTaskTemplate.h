// The template of the goal award dialog, "Prefabs/AwardTaskPanel".
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

void RegisterAwardTaskTemplate(rt::Templates& templates);

}  // namespace bingo
