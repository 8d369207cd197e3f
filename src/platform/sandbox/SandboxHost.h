// The desktop's host application, in-process: it offers the bridge class (strict mode and the
// photo request), the billing plug-in, the primary ad network's plug-in and the offer-wall
// plug-in under their build-setting names, and an activity that carries the second ad network;
// it answers through host messages on later frames, exactly as the Android host does.
#pragma once

#include "platform/IHost.h"
#include "platform/sandbox/SandboxAdNetwork.h"
#include "platform/sandbox/SandboxBilling.h"
#include "platform/sandbox/SandboxOfferWall.h"
#include "platform/sandbox/SandboxOutbox.h"
#include "platform/sandbox/SandboxPhoto.h"
#include "platform/sandbox/SandboxSecondAdNetwork.h"

namespace bingo {

class SandboxHost final : public IHost {
  public:
    SandboxHost();

    bool BindClass(const std::string& className) override;
    bool CallStatic(const std::string& className, const std::string& method,
                    const std::vector<HostArg>& args) override;
    bool CallActivity(const std::string& method, const std::vector<HostArg>& args) override;
    void DeliverMessages(const std::function<void(std::string_view)>& deliver) override;

    SandboxBilling& Billing() { return billing_; }

  private:
    bool CallHostClass(const std::string& method, const std::vector<HostArg>& args);
    bool CallBilling(const std::string& method, const std::vector<HostArg>& args);

    SandboxOutbox outbox_;
    SandboxBilling billing_;
    SandboxPhoto photo_;
    SandboxAdNetwork ads_;
    SandboxSecondAdNetwork secondAds_;
    SandboxOfferWall offerWall_;
};

}  // namespace bingo
