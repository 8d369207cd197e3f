/*
 * Links an ad network run by the host's activity to ready flags and callbacks. InitAds has to come
 * first, because it registers the handler through which every result returns. A request clears its
 * flag and stores any callback before it calls the host. The answer comes later as text through
 * OnAdEvent, and Apply then updates a flag or runs a callback.
 */
#include "platform/ads/BridgeAdsController.h"

#include "platform/CallAndroid.h"
#include "runtime/core/Log.h"

namespace bingo {

void BridgeAdsController::InitAds() {
    CallAndroid* bridge = CallAndroid::Instance();
    if (!bridge) return;
    // Registered before the activity is called, so an event reported during that call already
    // finds its handler.
    bridge->AddEvent(kEventEntryPoint, [self = rt::Ref<BridgeAdsController>(this)](
                                           int32_t, const std::optional<std::string>& data) {
        // Missing data becomes an empty text, which ReadADEventCode refuses, so it ends as a
        // logged warning.
        if (BridgeAdsController* controller = self.Get()) controller->OnAdEvent(data.value_or(""));
    });
    bridge->CallActivity(kInitMethod,
                         {std::string(kGameManagerObjectName), std::string(kEventEntryPoint)});
}

void BridgeAdsController::OnAdEvent(std::string_view codeText) {
    std::string whyNot;
    const auto code = ReadADEventCode(codeText, &whyNot);
    if (!code) {
        rt::Log::Warning("second ad network event ignored: " + whyNot);
        return;
    }
    Apply(*code);
}

void BridgeAdsController::Apply(ADEventCode code) {
    // Copies: a callback may set the next one.
    switch (code) {
        case ADEventCode::VideoLoadFiald:
        case ADEventCode::VideoLoadSuccess: {
            // Set before the callback runs, so the callback sees the new state.
            rewardVideoIsLoad = code == ADEventCode::VideoLoadSuccess;
            if (const auto loaded = videoLoadCallBack) loaded(rewardVideoIsLoad);
            break;
        }
        case ADEventCode::VideoShowSuccess:
        case ADEventCode::VideoShowFaild:
            // One result per video: a doubled report pays once.
            if (const auto shown = std::exchange(onVideoShowBack, nullptr)) {
                shown(code == ADEventCode::VideoShowSuccess);
            }
            break;
        case ADEventCode::InterAdLoadFaild:
        case ADEventCode::InterAdLoadSucess:
            interstitialAdIsLoad = code == ADEventCode::InterAdLoadSucess;
            break;
        case ADEventCode::InterAdClose:
            // This callback stays stored after it runs, until ShowInterstitial replaces it.
            if (const auto closed = onCloseIntersAd) closed();
            break;
    }
}

void BridgeAdsController::RequestInterstitial() {
    interstitialAdIsLoad = false;
    if (CallAndroid* bridge = CallAndroid::Instance())
        bridge->CallActivity("RequestInterstitial", {});
}

void BridgeAdsController::ShowInterstitial(std::function<void()> onClose) {
    // Showing uses the ad up: the flag comes back only with the next InterAdLoadSucess, code 6
    // leaves it false.
    interstitialAdIsLoad = false;
    onCloseIntersAd = std::move(onClose);
    if (CallAndroid* bridge = CallAndroid::Instance()) bridge->CallActivity("ShowInterstitial", {});
}

void BridgeAdsController::RequestVideo(std::function<void(bool)> onLoad) {
    rewardVideoIsLoad = false;
    videoLoadCallBack = std::move(onLoad);
    if (CallAndroid* bridge = CallAndroid::Instance()) bridge->CallActivity("RequestVideo", {});
}

void BridgeAdsController::ShowVideo(std::function<void(bool)> onShow) {
    rewardVideoIsLoad = false;
    onVideoShowBack = std::move(onShow);
    if (CallAndroid* bridge = CallAndroid::Instance()) bridge->CallActivity("ShowVideo", {});
}

void BridgeAdsController::OnDestroy() {
    // Removes the handler under the tag that InitAds registered it with.
    if (CallAndroid* bridge = CallAndroid::Find()) bridge->RemoveEvent(kEventEntryPoint);
}

}  // namespace bingo
