/*
 * Passes the ad requests on to the controller and brings its callbacks back through the scheduler
 * after a short delay. Init has to run before the first show, since it installs the adsCloseEvent
 * that ends an interstitial. The interstitial's callback waits in onCloseInsterAds, while a
 * video's travels inside the function given to ShowRewardedAd. Steps that run later watch alive_
 * through a weak pointer and do nothing once the strategy is destroyed.
 */
#include "platform/ads/MainAdsStrategy.h"

#include "BuildSettings.h"
#include "platform/ads/BridgeAdsController.h"
#include "platform/ads/MainAdsController.h"
#include "record/SchudleManger.h"

namespace bingo {

void MainAdsStrategy::Init() {
    if (BridgeAdsController* bridgeAds = BridgeAdsController::Instance()) bridgeAds->InitAds();
    MainAdsController* controller = MainAdsController::Instance();
    if (!controller) return;
    controller->Init(settings::kAdUnitInterstitial, settings::kAdUnitRewarded, true, true);
    // The controller may outlive the strategy: its callbacks look first.
    controller->adsCloseEvent = [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        // These 0.02 s and the façade's own 0.1 s add up to the 0.12 s between the ad closing and
        // the mask leaving.
        After(kCloseDelaySeconds, [this] {
            // The member is emptied before the callback runs, so each callback runs once and may
            // itself start another interstitial.
            if (const auto close = std::exchange(onCloseInsterAds, nullptr)) close();
        });
    };
}

void MainAdsStrategy::After(float seconds, std::function<void()> step) {
    SchudleManger* scheduler = SchudleManger::Instance();
    // Without a scheduler the step is dropped, not run early.
    if (!scheduler) return;
    const std::weak_ptr<bool> alive = alive_;
    scheduler->MustExecuteSchudle(SchudleAction([alive, step = std::move(step)] {
                                      if (!alive.expired()) step();
                                  }),
                                  seconds);
}

bool MainAdsStrategy::ForLoadingInster() {
    return InterAdIsLoad();
}

bool MainAdsStrategy::InterAdIsLoad() {
    const MainAdsController* controller = MainAdsController::Find();
    return controller && controller->currentIntersIsLoadOk();
}

void MainAdsStrategy::LoadInterAd() {
    if (MainAdsController* controller = MainAdsController::Instance()) {
        controller->RequestInterstitial();
    }
}

void MainAdsStrategy::ShowInterAd(std::function<void()> onInsterClose) {
    // Stored before the show, because a call that cannot be sent fires adsCloseEvent from within
    // ShowInterstitialAd.
    onCloseInsterAds = std::move(onInsterClose);
    MainAdsController* controller = MainAdsController::Find();
    if (controller && controller->currentIntersIsLoadOk()) {
        controller->ShowInterstitialAd();
        return;
    }
    if (const auto close = std::exchange(onCloseInsterAds, nullptr)) close();
}

bool MainAdsStrategy::VideoAdIsLoadOk() {
    const MainAdsController* controller = MainAdsController::Find();
    return controller && controller->currentVidoAdIsLoadOk();
}

void MainAdsStrategy::LoadVideoAD(std::function<void()> callback) {
    if (MainAdsController* controller = MainAdsController::Instance()) controller->LoadRewardedAd();
    if (callback) callback();
}

void MainAdsStrategy::LoadVideoAddCallback(bool /*isOk*/) {}

void MainAdsStrategy::PlayVideoAD(std::function<void(bool)> callBack) {
    MainAdsController* controller = MainAdsController::Find();
    // A video on screen is no longer showable, so a second request normally stops here, before
    // ShowRewardedAd could clear the first caller's callback.
    if (!controller || !controller->currentVidoAdIsLoadOk()) return;
    controller->ShowRewardedAd(
        [this, alive = std::weak_ptr<bool>(alive_), callBack = std::move(callBack)](bool earned) {
            if (alive.expired()) return;
            // The scheduled step owns its copy of callBack, so a video closed within the 0.5 s
            // still pays the reward already earned.
            After(kRewardDelaySeconds, [callBack, earned] {
                if (callBack) callBack(earned);
            });
        });
}

}  // namespace bingo
