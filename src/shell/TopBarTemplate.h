// The template of the top bar, "Prefabs/TopBar".
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

void RegisterTopBarTemplate(rt::Templates& templates);

}  // namespace bingo
