// The desktop's second ad network, which lives on the sandbox host's activity as on a phone:
// "InitAds" names the entry point its events go to (host messages whose tag is the entry point
// and whose data is the event code in decimal text), and it loads and shows its own sandbox
// ads with the same script settings as the primary network.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/IHost.h"
#include "platform/ads/ADEventCode.h"
#include "platform/sandbox/SandboxOutbox.h"

namespace bingo {

class SandboxSecondAdNetwork {
  public:
    explicit SandboxSecondAdNetwork(SandboxOutbox& outbox);

    // One call of the activity's ad methods; false when it is not one of them.
    bool Call(const std::string& method, const std::vector<HostArg>& args);

  private:
    void Load(bool video);
    void Show(bool video);
    void Send(ADEventCode code, double delaySeconds = 0);

    SandboxOutbox& outbox_;
    // Empty until InitAds: events go nowhere before.
    std::string entryPoint_;
    bool interstitialHeld_ = false;
    bool videoHeld_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bingo
