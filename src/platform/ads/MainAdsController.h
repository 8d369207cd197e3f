// The controller of the primary ad network, reached through the host's ads plug-in: it runs the
// user-consent step, initialises the network, and loads and shows one interstitial and one
// rewarded video at a time. The plug-in answers later, through the bridge event "mobileAds"
// (AdNetworkEvent); an answer that nobody asked for changes nothing. Its lines go to the
// engine log.
//
// Plug-in calls (static, no result): RequestConsentInfo(int tagForUnderAgeOfConsent),
// ShowConsentFormIfRequired(), Initialize(), LoadInterstitial(String adUnitId),
// ShowInterstitial(), LoadRewarded(String adUnitId), ShowRewarded(), ReleaseAds().
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/SingleObject.h"
#include "platform/IHost.h"
#include "platform/ads/AdNetworkEvent.h"

namespace bingo {

class MainAdsController : public SingleObject<MainAdsController> {
  public:
    // Where the consent step and the initialisation stand.
    enum class NetworkState {
        NotStarted,
        AskingConsentInfo,  // the consent information is being updated
        AskingConsent,      // the consent form is gathering the player's answer
        Initialising,
        Ready,    // inited: ads load
        Stopped,  // no consent, or the form failed: no ads in this run
    };
    // The player's answer to the consent step, as far as the network has told.
    enum class Consent { NotAsked, Asking, Given, Refused, Failed };
    // One kind of ad, as the controller holds it.
    enum class AdState { None, Loading, Loaded, Showing };

    // Stores the ad unit ids and starts the consent step (the two flags have no effect).
    void Init(const std::string& idInters, const std::string& idVideo, bool autoLoadAd,
              bool openLog);

    // Loads an interstitial unless the network is not ready, one is loading, or the held one
    // can still be shown.
    void RequestInterstitial();
    // Shows the held interstitial; adsCloseEvent runs when it closes or fails to open.
    void ShowInterstitialAd();
    // An interstitial is held and can be shown.
    bool currentIntersIsLoadOk() const;

    // Loads a rewarded video unless the network is not ready or one is loading.
    void LoadRewardedAd();
    // Shows the held video; callBack(true) runs once when the network reports the reward
    // while the video is on screen. A video closed without the reward calls nothing.
    void ShowRewardedAd(std::function<void(bool)> callBack);
    // A rewarded video is held and can be shown.
    bool currentVidoAdIsLoadOk() const;

    // One answer of the network.
    void OnNetworkEvent(const AdNetworkEvent& event);

    NetworkState GetNetworkState() const { return state_; }
    Consent GetConsent() const { return consent_; }
    AdState InterstitialState() const;
    AdState RewardedState() const;

    std::string interstitialAdUnitId;
    std::string rewardedAdAdUnitId;
    // The network has finished initialising.
    bool inited = false;
    bool instersInLoading = false;
    bool videoInLoading = false;
    // Runs when a shown interstitial closes (or fails to open).
    std::function<void()> adsCloseEvent;

  protected:
    // Releases both held ads.
    void OnDestroy() override;

  private:
    // A loaded ad of the network: its response text, and whether it has been shown (a shown
    // ad cannot be shown again).
    struct HeldAd {
        std::string response;
        bool shown = false;
    };

    bool CallPlugin(const char* method, const std::vector<HostArg>& args);
    void InitializeNetwork();
    void OnConsentEvent(const AdNetworkEvent& event);
    void OnInterstitialEvent(const AdNetworkEvent& event);
    void OnRewardedEvent(const AdNetworkEvent& event);
    // A load result of one kind (the names begin its log lines): clears its loading flag and
    // holds the ad when it loaded; a result that no load asked for changes nothing.
    void OnLoadResult(const AdNetworkEvent& event, bool loaded, bool& inLoading,
                      std::optional<HeldAd>& held, const std::string& failedName,
                      const std::string& loadedName);
    // The interstitial has closed or failed to open.
    void InterstitialOver();

    NetworkState state_ = NetworkState::NotStarted;
    Consent consent_ = Consent::NotAsked;
    std::optional<HeldAd> interstitialAd;
    std::optional<HeldAd> extraRewardedAd;
    bool interstitialShowing_ = false;
    bool rewardedShowing_ = false;
    // The caller of the video being shown; cleared by its first result and when it closes.
    std::function<void(bool)> m_CurrentWatchVidoCallback;
};

}  // namespace bingo
