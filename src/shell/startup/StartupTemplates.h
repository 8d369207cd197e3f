// Templates of the start-up screens: the loading screen, the welcome gate and the lobby.
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

void RegisterStartupTemplates(rt::Templates& templates);

}  // namespace bingo
