// The template of the goals screen, "Prefabs/AchievementPanel".
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

void RegisterAchievementTemplate(rt::Templates& templates);

}  // namespace bingo
