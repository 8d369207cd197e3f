// The template of the tutorial's mask (see GuideMask.h).
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

// Registers "GuideMaskPanel".
void RegisterGuideTemplates(rt::Templates& templates);

}  // namespace bingo
