/*
 * Forwards an ad break to the installed show or else runs the step itself, skipping an empty one,
 * whose call would throw.
 */
#include "shell/Interstitials.h"

#include "runtime/core/Registry.h"

namespace bingo {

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
