// The templates of the three award screens: "Prefabs/UpgradePanel",
// "Prefabs/AwardJackpotPanel" and "Prefabs/AwardPuzzlesPanel".
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

void RegisterAwardTemplates(rt::Templates& templates);

}  // namespace bingo
