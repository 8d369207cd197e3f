// Templates of the start-up screens: the loading screen and the welcome gate.
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

void RegisterStartupTemplates(rt::Templates& templates);

}  // namespace bingo
