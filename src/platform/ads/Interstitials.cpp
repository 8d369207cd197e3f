/*
 * Forwards both requests to the functions installed in the registry's one shared Interstitials,
 * and runs the caller's step directly while no show is installed.
 */
#include "platform/ads/Interstitials.h"

#include "runtime/core/Registry.h"

namespace bingo {

void Interstitials::LoadInterAd() {
    if (const auto& load = Instance().load) load();
}

Interstitials& Interstitials::Instance() {
    return rt::Registry::Global().Get<Interstitials>();
}

void Interstitials::ShowInterAd(Step onWillShow) {
    if (const auto& show = Instance().show) {
        show(std::move(onWillShow));
    } else if (onWillShow) {
        onWillShow();
    }
}

}  // namespace bingo
