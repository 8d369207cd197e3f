// How the ad façade gets its ads: the one strategy drives the primary ad network.
#pragma once

#include <functional>

namespace bingo {

class IAdsStrategy {
  public:
    virtual ~IAdsStrategy() = default;

    virtual void Init() = 0;
    // Whether an interstitial is ready (the start-up's wait asks this).
    virtual bool ForLoadingInster() = 0;
    virtual bool InterAdIsLoad() = 0;
    virtual void LoadInterAd() = 0;
    // Shows the ready interstitial; onInsterClose runs once it has closed (at once when none is
    // ready after all).
    virtual void ShowInterAd(std::function<void()> onInsterClose) = 0;
    virtual bool VideoAdIsLoadOk() = 0;
    // Starts loading a rewarded video, then runs callback at once (not when the load ends).
    virtual void LoadVideoAD(std::function<void()> callback) = 0;
    virtual void LoadVideoAddCallback(bool isOk) = 0;
    // Shows the ready rewarded video; callBack(true) follows a reward. Without a ready video
    // nothing happens and callBack is never called.
    virtual void PlayVideoAD(std::function<void(bool)> callBack) = 0;
};

}  // namespace bingo
