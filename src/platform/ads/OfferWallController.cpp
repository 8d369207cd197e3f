/*
 * Settles at each start whether the offer-wall plug-in is launched, and follows its connection.
 * Start connects at once, draws a group with the fixed share, fetches the share first, or reuses
 * the stored group; apart from the first, these paths lead to Launch, which reads the group back
 * from the preferences. A coroutine then waits for the consent answer, connects and passes the
 * privacy values. state_ records the progress, and the plug-in's answer counts only while it is
 * Connecting.
 */
#include "platform/ads/OfferWallController.h"

#include <cmath>

#include "BuildSettings.h"
#include "platform/CallAndroid.h"
#include "platform/ads/MainAdsController.h"
#include "platform/ads/OfferWallSwitch.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "runtime/net/HttpGet.h"
#include "tables/RandTools.h"

namespace bingo {

OfferWallController::OfferWallController() : url(settings::kOfferwallSwitchUrl) {}

void OfferWallController::Start() {
    if (!usedCut) {
        Connect();
        return;
    }
    if (!usedWeb) {
        ChooseGroup(kShareWithoutWeb);
    } else if (!rt::Prefs().HasKey(kGroupKey)) {
        StartRoutine(FetchShareAndLaunch());
        return;
    }
    Launch();
}

rt::Routine OfferWallController::FetchShareAndLaunch() {
    state_ = State::Fetching;
    // Certificates are checked as for every request of the game.
    request_ = rt::HttpGet::Instance().Start(url, limits);
    // request_ keeps the polled object alive until the reset below, which comes after the result
    // has been taken.
    const rt::HttpRequest* pending = request_.get();
    co_await rt::WaitUntil([pending] { return pending->Done(); });
    const rt::HttpResult result = request_->Result();
    request_.reset();
    // Starts as the transport's error; when the request succeeded but the body is refused, Read
    // replaces it with its own reason.
    std::string whyNot = result.error;
    std::optional<int> share;
    if (result.Ok()) share = OfferWallSwitch::Read(result.body, &whyNot);
    if (!share) {
        rt::Log::Warning("The offer wall stays off in this run: the switch file was not read (" +
                         whyNot + ")");
        state_ = State::Off;
        co_return;
    }
    rt::Log::Info("states: " + std::to_string(*share));
    ChooseGroup(*share);
    Launch();
}

void OfferWallController::ChooseGroup(int share) {
    // The draw becomes a whole number of thousandths, and share * 10 puts the percentage on that
    // scale. With a share of 70 the limit is 700: a draw of 0.6985 gives 699 and the group is off,
    // 0.6995 gives 700 and it is on.
    const int r = static_cast<int>(std::ceil(RandTools::Range(0.0f, 1.0f) * 1000.0f));
    rt::Prefs().SetInt(kGroupKey, r < share * 10 ? kGroupOff : kGroupOn);
    rt::Prefs().Save();
}

void OfferWallController::Launch() {
    if (rt::Prefs().GetInt(kGroupKey, kGroupOn) == kGroupOff) {
        state_ = State::Off;
        return;
    }
    StartRoutine(LaunchWithConsent());
}

rt::Routine OfferWallController::LaunchWithConsent() {
    using Consent = MainAdsController::Consent;
    state_ = State::AwaitingConsent;
    // The ads controller is looked up at each poll because it may not exist yet; until it does,
    // consent counts as not asked and the wait goes on.
    const auto answered = [] {
        const MainAdsController* ads = MainAdsController::Find();
        const Consent consent = ads ? ads->GetConsent() : Consent::NotAsked;
        return consent != Consent::NotAsked && consent != Consent::Asking;
    };
    if (!answered()) co_await rt::WaitUntil(answered);
    const bool given = MainAdsController::Find()->GetConsent() == Consent::Given;
    Connect();
    CallAndroid* bridge = CallAndroid::Instance();
    // Connect leaves the state at Off when the plug-in is absent or the call fails, and then no
    // privacy values are passed.
    if (state_ != State::Connecting || !bridge) co_return;
    // Subject to the European rules, the player's consent, below the age of consent, US
    // privacy "1YYY".
    bridge->CallStatic(
        settings::kAndroidOfferwallClass, "SetPrivacy",
        {int32_t{1}, std::string(given ? "1" : "0"), int32_t{1}, std::string("1YYY")});
}

void OfferWallController::Connect() {
    if (state_ == State::Connecting || state_ == State::Connected) return;
    CallAndroid* bridge = CallAndroid::Instance();
    if (!bridge || !bridge->HasClass(settings::kAndroidOfferwallClass)) {
        rt::Log::Warning("the offer wall is not there");
        state_ = State::Off;
        return;
    }
    bridge->AddEvent(kEventTag, [self = rt::Ref<OfferWallController>(this)](
                                    int32_t code, const std::optional<std::string>& data) {
        OfferWallController* controller = self.Get();
        if (!controller || controller->state_ != State::Connecting) return;
        if (code != 1) {
            rt::Log::Warning("The offer wall did not connect (code " + std::to_string(code) + ")");
            controller->state_ = State::Off;
            return;
        }
        controller->state_ = State::Connected;
        rt::Log::Info("offer wall version: " + data.value_or("unknown"));
    });
    // Handler and state are both in place before the call: the handler drops a message that finds
    // another state, so an early answer would otherwise be lost.
    state_ = State::Connecting;
    // The key is a secret of the deployment: handed to the plug-in, never logged.
    if (!bridge->CallStatic(settings::kAndroidOfferwallClass, "Connect",
                            {std::string(settings::kOfferwallKey)})) {
        state_ = State::Off;
    }
}

void OfferWallController::OnDestroy() {
    if (request_) request_->Cancel();
    if (CallAndroid* bridge = CallAndroid::Find()) bridge->RemoveEvent(kEventTag);
}

}  // namespace bingo
