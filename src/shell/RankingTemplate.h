// The templates of the ranking screen, "Prefabs/RankingPanel", and of its tier line,
// "Prefabs/RankingItem".
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

void RegisterRankingTemplates(rt::Templates& templates);

}  // namespace bingo
