/*
 * Simulates an ad plug-in that holds at most one interstitial and one video. A Request call
 * decides by script.adFill whether an ad is held, a Show call uses it up, and both report through
 * Send. InitAds has to come first, since its second argument becomes the tag of the messages.
 */
#include "platform/sandbox/SandboxSecondAdNetwork.h"

#include <nlohmann/json.hpp>

#include "platform/sandbox/SandboxScreens.h"
#include "platform/sandbox/SandboxScriptedAnswers.h"

namespace bingo {

SandboxSecondAdNetwork::SandboxSecondAdNetwork(SandboxOutbox& outbox) : outbox_(outbox) {}

bool SandboxSecondAdNetwork::Call(const std::string& method, const std::vector<HostArg>& args) {
    if (method == "InitAds") {
        if (args.size() != 2 || !std::holds_alternative<std::string>(args[0]) ||
            !std::holds_alternative<std::string>(args[1])) {
            return false;
        }
        entryPoint_ = std::get<std::string>(args[1]);
        return true;
    }
    // Past InitAds, the methods take no arguments.
    if (!args.empty()) return false;
    if (method == "RequestInterstitial" || method == "RequestVideo") {
        Load(method == "RequestVideo");
    } else if (method == "ShowInterstitial" || method == "ShowVideo") {
        Show(method == "ShowVideo");
    } else {
        return false;
    }
    return true;
}

void SandboxSecondAdNetwork::Load(bool video) {
    const SandboxScriptedAnswers& script = SandboxScriptedAnswers::Instance();
    const bool fills = script.adFill == SandboxScriptedAnswers::AdFill::Fill;
    (video ? videoHeld_ : interstitialHeld_) = fills;
    if (video) {
        Send(fills ? ADEventCode::VideoLoadSuccess : ADEventCode::VideoLoadFiald,
             script.adLoadSeconds);
    } else {
        Send(fills ? ADEventCode::InterAdLoadSucess : ADEventCode::InterAdLoadFaild,
             script.adLoadSeconds);
    }
}

void SandboxSecondAdNetwork::Show(bool video) {
    bool& held = video ? videoHeld_ : interstitialHeld_;
    // A failed interstitial is reported as InterAdClose, the same code as one the player closed.
    const ADEventCode failed = video ? ADEventCode::VideoShowFaild : ADEventCode::InterAdClose;
    if (!held) {
        Send(failed);
        return;
    }
    // One load serves one show: a second show without a new request takes the failure path above.
    held = false;
    const std::weak_ptr<bool> alive = alive_;
    // Shared by the two callbacks, which outlive this call. A video closed before rewarded has run
    // leaves it false and reports VideoShowFaild.
    auto earned = std::make_shared<bool>(false);
    SandboxScreens::AdEvents events;
    events.rewarded = [earned] { *earned = true; };
    events.closed = [this, alive, earned, video] {
        if (alive.expired()) return;
        if (!video) {
            Send(ADEventCode::InterAdClose);
        } else {
            Send(*earned ? ADEventCode::VideoShowSuccess : ADEventCode::VideoShowFaild);
        }
    };
    const auto kind =
        video ? SandboxScreens::AdKind::Rewarded : SandboxScreens::AdKind::Interstitial;
    SandboxScreens* screens = SandboxScreens::Installed();
    if (!screens ||
        !screens->ShowAd(kind, std::move(events), SandboxScriptedAnswers::Instance().scripted)) {
        // With no ad on screen, closed will not run, so the result is sent here.
        Send(failed);
    }
}

void SandboxSecondAdNetwork::Send(ADEventCode code, double delaySeconds) {
    // Without a tag the game could not tell whom the message is for, so events before InitAds are
    // dropped.
    if (entryPoint_.empty()) return;
    // As the host sends it: the code as decimal text, with no code member.
    outbox_.Post(
        nlohmann::json{{"tag", entryPoint_}, {"data", std::to_string(static_cast<int32_t>(code))}}
            .dump(),
        delaySeconds);
}

}  // namespace bingo
