// Templates of the head picture dialog and of one head in its list.
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

// Registers "Prefabs/HeadPanel" and "Prefabs/HeadToggleItem".
void RegisterHeadPanelTemplates(rt::Templates& templates);

}  // namespace bingo
