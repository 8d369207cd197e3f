// The desktop's primary ad network: a pretend network that speaks the ads plug-in's calls and
// answers with the same "mobileAds" host messages, always on a later frame. Its consent form
// is a sandbox dialog the player answers once (the answer is kept in the network's own file);
// its ads are sandbox panels with a countdown. How loads end (fill, no fill, failure) and how
// long they take is set by a script (`ads fill|nofill|fail [SECONDS]`), a fill after 1 s by
// default.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/IHost.h"
#include "platform/ads/AdNetworkEvent.h"
#include "platform/sandbox/SandboxOutbox.h"
#include "platform/sandbox/SandboxScreens.h"

namespace bingo {

class SandboxAdNetwork {
  public:
    // The network's error codes, as a real one numbers them.
    static constexpr int64_t kInternalError = 0;
    static constexpr int64_t kNetworkError = 2;
    static constexpr int64_t kNoFill = 3;
    static constexpr int64_t kNotReady = 4;

    explicit SandboxAdNetwork(SandboxOutbox& outbox);

    // One call of the plug-in; false when the method or its arguments are not the plug-in's.
    bool Call(const std::string& method, const std::vector<HostArg>& args);

  private:
    using Kind = AdNetworkEvent::Kind;
    // One kind of ad: whether a load is under way, and whether an ad is held.
    struct Slot {
        bool loading = false;
        bool held = false;
    };

    void ShowConsentFormIfRequired();
    void Consented(bool granted);
    void Load(SandboxScreens::AdKind kind);
    void Show(SandboxScreens::AdKind kind);
    Slot& SlotOf(SandboxScreens::AdKind kind);

    void Send(const AdNetworkEvent& event, double delaySeconds = 0,
              std::function<void()> afterDelivery = {});
    void Send(Kind kind);
    void SendError(Kind kind, const std::string& message, int64_t code, double delaySeconds = 0);

    SandboxOutbox& outbox_;
    bool initialised_ = false;
    bool formOpen_ = false;
    Slot interstitial_;
    Slot rewarded_;
    // Dialog and panel answers check it: they may outlive the network in a test.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bingo
