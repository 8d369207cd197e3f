// The template of the ad façade: a full-screen object on the fixed layer with the mask that
// covers the game while an interstitial is shown.
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

// Registers "CommonTools/AdsSuperManager".
void RegisterAdsTemplates(rt::Templates& templates);

}  // namespace bingo
