// The templates of the award screens: "Prefabs/UpgradePanel", "Prefabs/AwardJackpotPanel",
// "Prefabs/AwardPuzzlesPanel", "Prefabs/AwardTaskPanel" and "Prefabs/AwardRankPanel".
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

void RegisterAwardTemplates(rt::Templates& templates);

}  // namespace bingo
