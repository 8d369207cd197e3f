// The template of the lobby, "Prefabs/LobbyPanel".
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

void RegisterLobbyTemplate(rt::Templates& templates);

}  // namespace bingo
