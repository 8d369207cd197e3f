// The template of the name dialog.
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

// Registers "Prefabs/UserNamePanel".
void RegisterUserNamePanelTemplate(rt::Templates& templates);

}  // namespace bingo
