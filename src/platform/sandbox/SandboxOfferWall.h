// The desktop's offer-wall plug-in: it connects with any key and reports its version through
// the host message "offerWall" on the next frame, and accepts the privacy settings. It shows
// nothing: the game never opens the offer wall itself.
#pragma once

#include <string>
#include <vector>

#include "platform/IHost.h"
#include "platform/sandbox/SandboxOutbox.h"

namespace bingo {

class SandboxOfferWall {
  public:
    static constexpr const char* kEventTag = "offerWall";
    static constexpr const char* kVersion = "sandbox offer wall 1.0";

    explicit SandboxOfferWall(SandboxOutbox& outbox) : outbox_(outbox) {}

    // One call of the plug-in; false when it is not one of its methods.
    bool Call(const std::string& method, const std::vector<HostArg>& args);

  private:
    SandboxOutbox& outbox_;
    bool connected_ = false;
};

}  // namespace bingo
