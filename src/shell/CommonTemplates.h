// The shared templates of the screen helpers: the rising award texts and the flying award icon.
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

// Registers "Prefabs/RiseText", "Prefabs/RiseKeyWithNum" and "Prefabs/FlyAwardIcon".
void RegisterCommonTemplates(rt::Templates& templates);

}  // namespace bingo
