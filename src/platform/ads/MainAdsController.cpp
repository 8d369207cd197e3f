/*
 * Runs the ad network as a state machine fed by bridge events: a request first sets a state or
 * loading flag, and its answer counts only while that mark stands. Init registers the event
 * handler and starts the consent step; OnConsentEvent then leads through the form and the
 * initialisation until inited lets loads through. OnNetworkEvent sorts the answers by kind, load
 * results fill the held ads, and a show marks its ad as used. When a call cannot be sent no answer
 * will follow, so the caller of CallPlugin takes the mark back or ends the show itself.
 */
#include "platform/ads/MainAdsController.h"

#include <cstdio>

#include "BuildSettings.h"
#include "platform/CallAndroid.h"
#include "runtime/core/Log.h"

namespace bingo {
namespace {

using Kind = AdNetworkEvent::Kind;

// A message "No fill" with error code 3 gives "No fill (code 3)".
std::string ErrorText(const AdNetworkEvent& event) {
    return event.message + " (code " + std::to_string(event.errorCode) + ")";
}

// %g drops trailing zeros, so 1.0 reads "1" and 0.5 reads "0.5", where std::to_string would give
// "1.000000". It keeps six significant digits, so the text always fits the 32 bytes.
std::string AmountText(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", amount);
    return text;
}

// This test and the next compare positions in the Kind enum, so its order matters: the consent
// kinds come first, up to Initialized, then the interstitial kinds as one unbroken block.
// OnNetworkEvent takes whatever is left as a rewarded event, so a kind added in the wrong place
// would reach the wrong handler.
bool IsConsentEvent(Kind kind) {
    return kind <= Kind::Initialized;
}

bool IsInterstitialEvent(Kind kind) {
    return kind >= Kind::InterstitialLoaded && kind <= Kind::InterstitialFailedToOpen;
}

// The lines of the events that only log, the same for both kinds of ad.
void LogShowEvent(const char* ad, const AdNetworkEvent& event) {
    const std::string name = ad;
    switch (event.kind) {
        case Kind::InterstitialPaid:
        case Kind::RewardedPaid:
            rt::Log::Info(name + " ad paid " + std::to_string(event.paidValue) + " " +
                          event.currency + ".");
            break;
        case Kind::InterstitialImpression:
        case Kind::RewardedImpression:
            rt::Log::Info(name + " ad recorded an impression.");
            break;
        case Kind::InterstitialClicked:
        case Kind::RewardedClicked:
            rt::Log::Info(name + " ad was clicked.");
            break;
        case Kind::InterstitialOpened:
        case Kind::RewardedOpened:
            rt::Log::Info(name + " ad full screen content opened.");
            break;
        default:
            break;
    }
}

}  // namespace

// Without a bridge only the ids are stored and inited is cleared; no consent is asked, so no load
// goes out.
void MainAdsController::Init(const std::string& idInters, const std::string& idVideo,
                             bool /*autoLoadAd*/, bool /*openLog*/) {
    interstitialAdUnitId = idInters;
    rewardedAdAdUnitId = idVideo;
    inited = false;
    CallAndroid* bridge = CallAndroid::Instance();
    if (!bridge) return;
    // Registered before the first plug-in call, so that its answer finds a listener. The handler
    // holds a reference that it checks on each event instead of a bare pointer, because an event
    // may arrive after the controller is gone.
    bridge->AddEvent(AdNetworkEvent::kTag,
                     [self = rt::Ref<MainAdsController>(this)](
                         int32_t code, const std::optional<std::string>& data) {
                         MainAdsController* controller = self.Get();
                         if (!controller) return;
                         std::string whyNot;
                         const auto event = AdNetworkEvent::Read(code, data, &whyNot);
                         if (!event) {
                             rt::Log::Warning("ad network event ignored: " + whyNot);
                             return;
                         }
                         controller->OnNetworkEvent(*event);
                     });
    // Users under the age of consent are not tagged.
    state_ = NetworkState::AskingConsentInfo;
    // The state and the consent are set before the call, so an answer that came in while the call
    // was still running would already match the state OnConsentEvent checks. A failed send then
    // overwrites both.
    consent_ = Consent::Asking;
    if (!CallPlugin("RequestConsentInfo", {int32_t{0}})) {
        state_ = NetworkState::Stopped;
        consent_ = Consent::Failed;
    }
}

// Returns false when there is no bridge or the host lacks the plug-in class. True speaks only for
// the call itself; how the request turned out comes later as an event.
bool MainAdsController::CallPlugin(const char* method, const std::vector<HostArg>& args) {
    CallAndroid* bridge = CallAndroid::Instance();
    if (!bridge || !bridge->HasClass(settings::kAndroidAdsClass)) {
        rt::Log::Warning(std::string("the ad network is not there: ") + method + " is not sent");
        return false;
    }
    return bridge->CallStatic(settings::kAndroidAdsClass, method, args);
}

void MainAdsController::OnNetworkEvent(const AdNetworkEvent& event) {
    if (IsConsentEvent(event.kind)) {
        OnConsentEvent(event);
    } else if (IsInterstitialEvent(event.kind)) {
        OnInterstitialEvent(event);
    } else {
        OnRewardedEvent(event);
    }
}

// Each step is accepted in one state only. A case whose state does not match breaks out to the
// warning at the end, while a handled one returns. A second ConsentInfoUpdated, for example, finds
// AskingConsent instead of AskingConsentInfo and so cannot open the form twice.
void MainAdsController::OnConsentEvent(const AdNetworkEvent& event) {
    switch (event.kind) {
        case Kind::ConsentInfoUpdated:
            if (state_ != NetworkState::AskingConsentInfo) break;
            rt::Log::Info("EU: consentError ==null");
            state_ = NetworkState::AskingConsent;
            if (!CallPlugin("ShowConsentFormIfRequired", {})) {
                state_ = NetworkState::Stopped;
                consent_ = Consent::Failed;
            }
            return;
        case Kind::ConsentInfoFailed:
            if (state_ != NetworkState::AskingConsentInfo) break;
            rt::Log::Info("EU:" + event.message + " Code: " + std::to_string(event.errorCode) +
                          " 直接初始化 ");
            // Failing to update the consent information does not end the run: the network is
            // initialised all the same. Consent::Failed can therefore stand together with
            // NetworkState::Ready, and only the network state tells whether ads can load.
            consent_ = Consent::Failed;
            InitializeNetwork();
            return;
        case Kind::ConsentFailed:
            if (state_ != NetworkState::AskingConsent) break;
            rt::Log::Info("Consent gathering failed. ...." + event.message +
                          " Code:" + std::to_string(event.errorCode));
            // Unlike a failed information update, a failed form ends the run's ads: no later event
            // leads out of Stopped.
            state_ = NetworkState::Stopped;
            consent_ = Consent::Failed;
            return;
        case Kind::ConsentGathered:
            if (state_ != NetworkState::AskingConsent) break;
            rt::Log::Info("Consent gathering success....");
            consent_ = event.canRequestAds ? Consent::Given : Consent::Refused;
            if (event.canRequestAds) {
                InitializeNetwork();
            } else {
                rt::Log::Info("The consent does not allow requesting ads: no ads in this run.");
                state_ = NetworkState::Stopped;
            }
            return;
        case Kind::Initialized:
            if (state_ != NetworkState::Initialising) break;
            rt::Log::Info("The ad network's initialisation has returned.");
            state_ = NetworkState::Ready;
            // Must be set before the two loads below, which return at once while it is false.
            inited = true;
            RequestInterstitial();
            LoadRewardedAd();
            return;
        default:
            break;
    }
    rt::Log::Warning("ad network event " + std::to_string(static_cast<int32_t>(event.kind)) +
                     " ignored: nothing asked for it");
}

void MainAdsController::InitializeNetwork() {
    // Initialising is the only state in which the Initialized event is accepted, so it is set
    // before the call goes out.
    state_ = NetworkState::Initialising;
    if (!CallPlugin("Initialize", {})) state_ = NetworkState::Stopped;
}

void MainAdsController::RequestInterstitial() {
    // Only an ad that can still be shown blocks a load. One already marked shown does not, so the
    // next interstitial can be requested while the current one is on screen.
    if (!inited || instersInLoading || currentIntersIsLoadOk()) return;
    instersInLoading = true;
    rt::Log::Info("Loading the interstitial ad.");
    // No call, no answer: the next trigger asks again.
    if (!CallPlugin("LoadInterstitial", {interstitialAdUnitId})) instersInLoading = false;
}

bool MainAdsController::currentIntersIsLoadOk() const {
    return interstitialAd && !interstitialAd->shown;
}

// When no ad is ready this returns without running adsCloseEvent, so a caller waiting for the
// close has to check currentIntersIsLoadOk first.
void MainAdsController::ShowInterstitialAd() {
    if (!currentIntersIsLoadOk()) {
        rt::Log::Error("Interstitial ad is not ready yet.");
        return;
    }
    rt::Log::Info("Showing interstitial ad.");
    // The ad counts as used from here on, even if the call below fails; another show needs a new
    // load.
    interstitialAd->shown = true;
    interstitialShowing_ = true;
    if (!CallPlugin("ShowInterstitial", {})) {
        rt::Log::Info(
            "Interstitial ad failed to open full screen content with error : the "
            "network could not be called");
        // No close event will come for a call that was not sent, so the show is ended here and
        // whoever waits on adsCloseEvent can go on.
        InterstitialOver();
    }
}

void MainAdsController::OnInterstitialEvent(const AdNetworkEvent& event) {
    switch (event.kind) {
        case Kind::InterstitialLoaded:
        case Kind::InterstitialLoadFailed:
            OnLoadResult(event, event.kind == Kind::InterstitialLoaded, instersInLoading,
                         interstitialAd, "interstitial ad", "Interstitial ad");
            return;
        case Kind::InterstitialClosed:
        case Kind::InterstitialFailedToOpen:
            // InterstitialOver clears this flag, so a repeated close, or a close after a failed
            // opening, cannot run adsCloseEvent a second time for one show.
            if (!interstitialShowing_) {
                rt::Log::Warning("an interstitial that is not shown cannot close");
                return;
            }
            if (event.kind == Kind::InterstitialClosed) {
                rt::Log::Info("Interstitial ad full screen content closed.");
            } else {
                rt::Log::Info("Interstitial ad failed to open full screen content with error : " +
                              ErrorText(event));
            }
            InterstitialOver();
            return;
        default:
            LogShowEvent("Interstitial", event);
            return;
    }
}

// inLoading and held refer to the members of one kind of ad, so both kinds share these rules. A
// failed load clears the flag but leaves held alone: a video that was still showable stays so. A
// successful one replaces held with an ad not yet shown.
void MainAdsController::OnLoadResult(const AdNetworkEvent& event, bool loaded, bool& inLoading,
                                     std::optional<HeldAd>& held, const std::string& failedName,
                                     const std::string& loadedName) {
    if (!inLoading) {
        rt::Log::Warning("the " + failedName + " load result nobody asked for is ignored");
        return;
    }
    inLoading = false;
    if (!loaded) {
        rt::Log::Info(failedName + " failed to load an ad with error : " + ErrorText(event));
        return;
    }
    rt::Log::Info(loadedName + " loaded with response : " + event.response);
    held = HeldAd{event.response, false};
}

void MainAdsController::InterstitialOver() {
    // Cleared before the close event runs, so a callback that asks for the state or shows another
    // ad no longer finds this one on screen. The event itself stays set and serves every later
    // interstitial.
    interstitialShowing_ = false;
    // A copy: the event may set the next close event.
    if (const auto closed = adsCloseEvent) closed();
}

void MainAdsController::LoadRewardedAd() {
    // A held video does not stop a load, unlike the interstitial's rule; when the new one arrives
    // it takes the held one's place.
    if (!inited || videoInLoading) return;
    videoInLoading = true;
    if (!CallPlugin("LoadRewarded", {rewardedAdAdUnitId})) videoInLoading = false;
}

bool MainAdsController::currentVidoAdIsLoadOk() const {
    return extraRewardedAd && !extraRewardedAd->shown;
}

void MainAdsController::ShowRewardedAd(std::function<void(bool)> callBack) {
    // An earlier caller is forgotten even when no video turns out to be ready, in which case the
    // new callBack is dropped uncalled.
    m_CurrentWatchVidoCallback = nullptr;
    if (!currentVidoAdIsLoadOk()) return;
    m_CurrentWatchVidoCallback = std::move(callBack);
    extraRewardedAd->shown = true;
    rewardedShowing_ = true;
    // With the call unsent there can be no reward, so the callback is dropped without being told
    // false.
    if (!CallPlugin("ShowRewarded", {})) {
        rewardedShowing_ = false;
        m_CurrentWatchVidoCallback = nullptr;
    }
}

void MainAdsController::OnRewardedEvent(const AdNetworkEvent& event) {
    switch (event.kind) {
        case Kind::RewardedLoaded:
        case Kind::RewardedLoadFailed:
            OnLoadResult(event, event.kind == Kind::RewardedLoaded, videoInLoading, extraRewardedAd,
                         "rewardedAd ad", "rewardedAd ad");
            return;
        case Kind::RewardEarned: {
            // A report without reward data leaves the callback in place, so a complete report can
            // still pay while the video is open.
            if (!event.reward) {
                rt::Log::Info("reward ==null");
                return;
            }
            rt::Log::Info("HandleRewardedAdRewarded event received for " +
                          AmountText(event.reward->amount) + " " + event.reward->type);
            // One result per video: a second report pays nothing.
            const auto callback = std::exchange(m_CurrentWatchVidoCallback, nullptr);
            if (callback) callback(true);
            return;
        }
        case Kind::RewardedClosed:
            // A reward can only come while the video is on screen.
            rewardedShowing_ = false;
            m_CurrentWatchVidoCallback = nullptr;
            rt::Log::Info("Rewarded ad full screen content closed.");
            return;
        case Kind::RewardedFailedToOpen:
            rewardedShowing_ = false;
            m_CurrentWatchVidoCallback = nullptr;
            rt::Log::Info("Rewarded ad failed to open full screen content with error : " +
                          ErrorText(event));
            return;
        default:
            LogShowEvent("Rewarded", event);
            return;
    }
}

// The order of the tests decides when several hold: with one interstitial on screen and the next
// one loading, the answer is Showing, and Loading only after the close.
MainAdsController::AdState MainAdsController::InterstitialState() const {
    if (interstitialShowing_) return AdState::Showing;
    if (instersInLoading) return AdState::Loading;
    return currentIntersIsLoadOk() ? AdState::Loaded : AdState::None;
}

MainAdsController::AdState MainAdsController::RewardedState() const {
    if (rewardedShowing_) return AdState::Showing;
    if (videoInLoading) return AdState::Loading;
    return currentVidoAdIsLoadOk() ? AdState::Loaded : AdState::None;
}

void MainAdsController::OnDestroy() {
    CallAndroid* bridge = CallAndroid::Find();
    if (!bridge) return;
    bridge->RemoveEvent(AdNetworkEvent::kTag);
    // The held ads are tested before the resets below empty them, so the plug-in is asked to
    // release only when there was something to release.
    if (interstitialAd || extraRewardedAd) CallPlugin("ReleaseAds", {});
    interstitialAd.reset();
    extraRewardedAd.reset();
}

}  // namespace bingo
