// The interstitial ad break some screens take on their way on (the summary's way to the lobby
// and every second continue), and the early request for one (a round asks as it starts, for
// its end). The ad facade installs its show and load here; until it does, the step that was to
// run when the ad is about to show runs at once, as with no ad ready, and a request does
// nothing.
#pragma once

#include <functional>

namespace bingo {

struct Interstitials {
    using Step = std::function<void()>;
    // Shows an interstitial and runs onWillShow when it is about to show (or at once).
    std::function<void(Step onWillShow)> show;
    // Starts loading an interstitial for a later break.
    std::function<void()> load;

    // Asks for an ad break through the installed show.
    static void ShowInterAd(Step onWillShow);
    // Asks for an interstitial to be loaded through the installed load.
    static void LoadInterAd();
    static Interstitials& Instance();
};

}  // namespace bingo
