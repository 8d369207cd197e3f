// The interstitial ad break some screens take on their way on (the summary's way to the lobby
// and every second continue). The ad facade installs its show here; until it does, the step
// that was to run when the ad is about to show runs at once, as with no ad ready.
#pragma once

#include <functional>

namespace bingo {

struct Interstitials {
    using Step = std::function<void()>;
    // Shows an interstitial and runs onWillShow when it is about to show (or at once).
    std::function<void(Step onWillShow)> show;

    // Asks for an ad break through the installed show.
    static void ShowInterAd(Step onWillShow);
    static Interstitials& Instance();
};

}  // namespace bingo
