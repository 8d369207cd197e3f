/*
 * Turns plug-in calls into flag changes and events posted to the outbox; the result of Call only
 * tells whether the call was recognised. Initialize must come before a load, and a load must have
 * been answered with a fill before a show, which uses the ad up. Both ad kinds run through the
 * same Load and Show, each with its own Slot. Callbacks given to the outbox and the screens watch
 * alive_ through a weak pointer and do nothing once the network is gone.
 */
#include "platform/sandbox/SandboxAdNetwork.h"

#include "platform/sandbox/SandboxAdConsentFile.h"
#include "platform/sandbox/SandboxScreens.h"
#include "platform/sandbox/SandboxScriptedAnswers.h"
#include "runtime/core/Log.h"

namespace bingo {
namespace {

using AdKind = SandboxScreens::AdKind;
using Kind = AdNetworkEvent::Kind;

bool NoArguments(const std::vector<HostArg>& args) {
    return args.empty();
}

bool OneText(const std::vector<HostArg>& args) {
    return args.size() == 1 && std::holds_alternative<std::string>(args[0]);
}

// The event of an ad kind: the interstitial's or the rewarded video's.
Kind Of(AdKind ad, Kind interstitial, Kind rewarded) {
    return ad == AdKind::Interstitial ? interstitial : rewarded;
}

}  // namespace

// The outbox is kept by reference and must outlive this object.
SandboxAdNetwork::SandboxAdNetwork(SandboxOutbox& outbox) : outbox_(outbox) {}

// A known name with the wrong arguments ends in false like an unknown one: LoadRewarded without
// its text posts no event.
bool SandboxAdNetwork::Call(const std::string& method, const std::vector<HostArg>& args) {
    if (method == "RequestConsentInfo" && args.size() == 1 &&
        std::holds_alternative<int32_t>(args[0])) {
        Send(Kind::ConsentInfoUpdated);
    } else if (method == "ShowConsentFormIfRequired" && NoArguments(args)) {
        ShowConsentFormIfRequired();
    } else if (method == "Initialize" && NoArguments(args)) {
        // Set before the event is delivered, so a load called right after Initialize is accepted.
        initialised_ = true;
        Send(Kind::Initialized);
    } else if (method == "LoadInterstitial" && OneText(args)) {
        Load(AdKind::Interstitial);
    } else if (method == "LoadRewarded" && OneText(args)) {
        Load(AdKind::Rewarded);
    } else if (method == "ShowInterstitial" && NoArguments(args)) {
        Show(AdKind::Interstitial);
    } else if (method == "ShowRewarded" && NoArguments(args)) {
        Show(AdKind::Rewarded);
    } else if (method == "ReleaseAds" && NoArguments(args)) {
        interstitial_.held = false;
        rewarded_.held = false;
    } else {
        return false;
    }
    return true;
}

void SandboxAdNetwork::ShowConsentFormIfRequired() {
    if (formOpen_) {
        SendError(Kind::ConsentFailed, "The consent form is already open.", kInternalError);
        return;
    }
    // An answer given once holds: the form is not required again.
    if (const auto stored = SandboxAdConsentFile::Load()) {
        // A stored refusal is also reported as gathered, with canRequestAds false; ConsentFailed
        // is for a form that cannot be opened.
        AdNetworkEvent gathered{.kind = Kind::ConsentGathered, .canRequestAds = *stored};
        Send(gathered);
        return;
    }
    const SandboxScriptedAnswers& script = SandboxScriptedAnswers::Instance();
    if (script.scripted && script.adConsent != SandboxScriptedAnswers::AdConsent::Ask) {
        // A scripted answer goes the same way as the player's: once it is saved, the next request
        // finds it in the file and no longer asks the script.
        Consented(script.adConsent == SandboxScriptedAnswers::AdConsent::Consent);
        return;
    }
    // Raised before the dialog is asked for, because the callback lowers it; raised afterwards, it
    // would stay up for good if the answer came at once.
    formOpen_ = true;
    const std::weak_ptr<bool> alive = alive_;
    SandboxScreens* screens = SandboxScreens::Installed();
    const bool shown = screens && screens->ShowConsent([this, alive](bool granted) {
        if (alive.expired()) return;
        formOpen_ = false;
        Consented(granted);
    });
    if (!shown) {
        // Without this the next request would be refused as already open.
        formOpen_ = false;
        SendError(Kind::ConsentFailed, "There is no screen to show the consent form on.",
                  kInternalError);
    }
}

void SandboxAdNetwork::Consented(bool granted) {
    // A failed save does not hold back the event: the game gets the answer either way.
    if (!SandboxAdConsentFile::Save(granted)) {
        rt::Log::Error("sandbox ad network: the consent answer holds for this run only");
    }
    Send(AdNetworkEvent{.kind = Kind::ConsentGathered, .canRequestAds = granted});
}

SandboxAdNetwork::Slot& SandboxAdNetwork::SlotOf(AdKind kind) {
    return kind == AdKind::Interstitial ? interstitial_ : rewarded_;
}

void SandboxAdNetwork::Load(AdKind kind) {
    const Kind failed = Of(kind, Kind::InterstitialLoadFailed, Kind::RewardedLoadFailed);
    Slot& slot = SlotOf(kind);
    if (!initialised_) {
        SendError(failed, "The network is not initialised.", kInternalError);
        return;
    }
    if (slot.loading) {
        SendError(failed, "An ad of this kind is already loading.", kInternalError);
        return;
    }
    // Allows one load per kind at a time. The refusals above leave the slot untouched, so they do
    // not disturb a load under way.
    slot.loading = true;
    const SandboxScriptedAnswers& script = SandboxScriptedAnswers::Instance();
    const std::weak_ptr<bool> alive = alive_;
    const bool fills = script.adFill == SandboxScriptedAnswers::AdFill::Fill;
    // The network holds the ad once its answer has reached the game.
    auto answered = [alive, &slot, fills] {
        // slot refers to a member of the network, so this check has to come before either flag is
        // touched.
        if (alive.expired()) return;
        slot.loading = false;
        slot.held = fills;
    };
    switch (script.adFill) {
        case SandboxScriptedAnswers::AdFill::Fill: {
            AdNetworkEvent loaded{.kind = Of(kind, Kind::InterstitialLoaded, Kind::RewardedLoaded)};
            loaded.response = kind == AdKind::Interstitial ? "sandbox test interstitial"
                                                           : "sandbox test rewarded video";
            Send(loaded, script.adLoadSeconds, answered);
            break;
        }
        // Failures pass answered too: it lowers loading, and without it each later load of this
        // kind would be refused as already loading.
        case SandboxScriptedAnswers::AdFill::NoFill:
            Send(AdNetworkEvent{.kind = failed, .message = "No fill.", .errorCode = kNoFill},
                 script.adLoadSeconds, answered);
            break;
        case SandboxScriptedAnswers::AdFill::Fail:
            Send(
                AdNetworkEvent{
                    .kind = failed, .message = "Network error.", .errorCode = kNetworkError},
                script.adLoadSeconds, answered);
            break;
    }
}

void SandboxAdNetwork::Show(AdKind kind) {
    const Kind failed = Of(kind, Kind::InterstitialFailedToOpen, Kind::RewardedFailedToOpen);
    Slot& slot = SlotOf(kind);
    if (!slot.held) {
        SendError(failed, "The ad is not ready.", kNotReady);
        return;
    }
    // One fill allows one show: a second call gets "not ready" until another load has filled. The
    // flag falls before the panel is asked, so a show that finds no screen uses the ad up as well.
    slot.held = false;
    const std::weak_ptr<bool> alive = alive_;
    auto sender = [this, alive](Kind event) {
        return [this, alive, event] {
            if (!alive.expired()) Send(event);
        };
    };
    SandboxScreens::AdEvents events;
    events.clicked = sender(Of(kind, Kind::InterstitialClicked, Kind::RewardedClicked));
    events.closed = sender(Of(kind, Kind::InterstitialClosed, Kind::RewardedClosed));
    events.rewarded = [this, alive] {
        if (alive.expired()) return;
        Send(AdNetworkEvent{.kind = Kind::RewardEarned,
                            .reward = AdNetworkEvent::Reward{1, "sandbox reward"}});
    };
    const bool scripted = SandboxScriptedAnswers::Instance().scripted;
    SandboxScreens* screens = SandboxScreens::Installed();
    if (!screens || !screens->ShowAd(kind, std::move(events), scripted)) {
        SendError(failed, "There is no screen to show the ad on.", kInternalError);
        return;
    }
    // Reached only when the panel has accepted the ad, so a failed show posts just its error.
    // Opened, impression and paid are posted in that order, without delay.
    Send(Of(kind, Kind::InterstitialOpened, Kind::RewardedOpened));
    Send(Of(kind, Kind::InterstitialImpression, Kind::RewardedImpression));
    Send(AdNetworkEvent{.kind = Of(kind, Kind::InterstitialPaid, Kind::RewardedPaid),
                        .paidValue = 0,
                        .currency = "USD"});
}

void SandboxAdNetwork::Send(const AdNetworkEvent& event, double delaySeconds,
                            std::function<void()> afterDelivery) {
    // The enum value travels as the message's integer code and Data() as its content, so
    // renumbering Kind changes what the receiver gets.
    outbox_.Post(SandboxOutbox::Message(AdNetworkEvent::kTag, static_cast<int32_t>(event.kind),
                                        event.Data()),
                 delaySeconds, std::move(afterDelivery));
}

void SandboxAdNetwork::Send(Kind kind) {
    Send(AdNetworkEvent{.kind = kind});
}

void SandboxAdNetwork::SendError(Kind kind, const std::string& message, int64_t code,
                                 double delaySeconds) {
    Send(AdNetworkEvent{.kind = kind, .message = message, .errorCode = code}, delaySeconds);
}

}  // namespace bingo
