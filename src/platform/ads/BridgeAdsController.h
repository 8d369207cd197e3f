// The second ad network, which lives in the host's activity. The game only starts it: the
// activity's "InitAds" takes the name of the scene object that carries this controller and the
// name of its event entry point, and the host then reports each event as a host message whose
// tag is that entry point and whose data is the event code in decimal text:
//
//   {"tag":"OnAdEvent","data":"5"}
//
// The load and show operations are there for the host's sake and no flow of the game uses them;
// a callback runs only when one was set, and a video's show callback hears one result only.
#pragma once

#include <functional>
#include <string_view>

#include "common/SingleObject.h"
#include "platform/ads/ADEventCode.h"

namespace bingo {

class BridgeAdsController : public SingleObject<BridgeAdsController> {
  public:
    static constexpr const char* kInitMethod = "InitAds";
    static constexpr const char* kEventEntryPoint = "OnAdEvent";

    // Starts the second network in the host and listens to its events.
    void InitAds();
    // The event entry point: one event code as decimal text. Anything else is ignored.
    void OnAdEvent(std::string_view codeText);

    // Host methods "RequestInterstitial", "ShowInterstitial", "RequestVideo", "ShowVideo",
    // each clearing the matching ready flag first.
    void RequestInterstitial();
    void ShowInterstitial(std::function<void()> onClose);
    void RequestVideo(std::function<void(bool)> onLoad);
    void ShowVideo(std::function<void(bool)> onShow);

    bool interstitialAdIsLoad = false;
    bool rewardVideoIsLoad = false;
    std::function<void(bool)> videoLoadCallBack;
    std::function<void(bool)> onVideoShowBack;
    std::function<void()> onCloseIntersAd;

  protected:
    void OnDestroy() override;

  private:
    void Apply(ADEventCode code);
};

}  // namespace bingo
