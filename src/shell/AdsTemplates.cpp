#include "shell/AdsTemplates.h"

#include "platform/ads/AdsSuperManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Templates.h"
#include "shell/startup/UiKit.h"

namespace bingo {

void RegisterAdsTemplates(rt::Templates& templates) {
    templates.Register(AdsSuperManager::kTemplatePath, "AdsSuperManager", [](rt::GameObject& root) {
        root.Transform().StretchToParent();
        // Dims the game and takes every touch until the ad has gone.
        uikit::Fill(uikit::Stretched(root, AdsSuperManager::kMaskName), rt::Color{0, 0, 0, 0.8f});
        root.AddComponent<AdsSuperManager>();
    });
}

}  // namespace bingo
