// The template of the round's options dialog, "Prefabs/OptionPanel".
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

void RegisterOptionTemplate(rt::Templates& templates);

}  // namespace bingo
