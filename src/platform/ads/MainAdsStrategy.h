// The one ad strategy: the primary ad network's controller does the work, and the network's
// answers reach the game a moment later (through the scheduler), once the network's own screen
// has finished closing. Its start also starts the second ad network in the host.
#pragma once

#include <functional>
#include <memory>

#include "platform/ads/IAdsStrategy.h"

namespace bingo {

class MainAdsStrategy final : public IAdsStrategy {
  public:
    // After a shown interstitial closes, before its close callback runs.
    static constexpr float kCloseDelaySeconds = 0.02f;
    // After the reward of a video, before its caller hears of it.
    static constexpr float kRewardDelaySeconds = 0.5f;

    void Init() override;
    bool ForLoadingInster() override;
    bool InterAdIsLoad() override;
    void LoadInterAd() override;
    void ShowInterAd(std::function<void()> onInsterClose) override;
    bool VideoAdIsLoadOk() override;
    void LoadVideoAD(std::function<void()> callback) override;
    void LoadVideoAddCallback(bool isOk) override;
    void PlayVideoAD(std::function<void(bool)> callBack) override;

    // The close callback of the interstitial being shown.
    std::function<void()> onCloseInsterAds;

  private:
    // Runs step `seconds` later, unless the strategy is gone by then.
    void After(float seconds, std::function<void()> step);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bingo
