// The ad façade: the rest of the game talks only to it. It owns the mask shown while an
// interstitial is on screen and hands the work to the ad strategy. Interstitials are off once
// the remove-ads purchase is owned (any purchase sets it); rewarded videos stay.
//
// An interstitial trigger passes its navigation as onWillShow, so the next screen is in place
// beneath the ad: ShowInterAd shows the mask, runs onWillShow, shows the ad 0.08 s later, and
// hides the mask and runs onEndShow 0.12 s after the ad has closed. Without a ready ad (or with
// ads removed) both callbacks run at once.
#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/ads/IAdsStrategy.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Routine.h"

namespace bingo {

class AdsSuperManager : public rt::Behaviour {
  public:
    static constexpr const char* kTemplatePath = "CommonTools/AdsSuperManager";
    static constexpr const char* kMaskName = "Mask";
    // From the trigger to the ad, and from the strategy's close to the mask leaving.
    static constexpr double kShowDelaySeconds = 0.08;
    static constexpr double kHideDelaySeconds = 0.1;

    // The façade, created on first access from its template under the layer named by PlaceOn.
    static AdsSuperManager* Instance();
    // Where the façade and its mask are made: the shell, which owns the screen's layers, names
    // its fixed layer (above every panel) at start. Without it they are made at the scene's root.
    static void PlaceOn(std::function<rt::GameObject*()> layer);
    // The façade when it exists, without making one.
    static AdsSuperManager* Find();

    // Once per run: makes the strategy and starts it (consent, then the networks).
    void Init();
    // The remove-ads purchase is owned.
    static bool isRemovedAds();

    // Whether an interstitial is ready.
    bool FixForLoadingInster();
    bool InterAdIsLoad();
    // Loads an interstitial when ads are not removed and none is ready.
    void LoadInterAd();
    // The interstitial flow above; either callback may be empty.
    void ShowInterAd(std::function<void()> onWillShow, std::function<void()> onEndShow = {});

    bool VideoAdIsLoadOk();
    // Starts loading a rewarded video; callback runs right after the load starts.
    void LoadVideoAD(std::function<void()> callback = {});
    void LoadVideoAddCallback(bool isOk);
    // Shows a ready rewarded video; callBack(true) runs 0.5 s after the reward, and only while
    // owner (when given) is alive. Without a ready video, or when the video is closed before
    // its reward, callBack is never called: nothing is paid.
    void PlayVideoAD(std::function<void(bool)> callBack, rt::ObjectHandle owner = {});

    // Shows (above every panel) or hides the mask.
    void SetMaskInfo(bool states);
    bool MaskShown() const;

    // The ad state for the scripted dump: consent, network, each kind of ad, mask, removal.
    static nlohmann::json StateForDump();

  private:
    rt::GameObject* MaskImage();
    rt::Routine ShowAfterMask(std::function<void()> onEndShow);
    rt::Routine HideMaskLater(std::function<void()> onEndShow);

    rt::ObjectHandle maskImage;
    std::unique_ptr<IAdsStrategy> m_IAdsStrategy;
};

}  // namespace bingo
