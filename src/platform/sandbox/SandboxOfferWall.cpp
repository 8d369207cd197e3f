/*
 * Recognises two calls by name, argument count and kinds, and answers Connect with a version
 * message.
 */
#include "platform/sandbox/SandboxOfferWall.h"

namespace bingo {

bool SandboxOfferWall::Call(const std::string& method, const std::vector<HostArg>& args) {
    auto text = [&args](size_t i) { return std::holds_alternative<std::string>(args[i]); };
    if (method == "Connect" && args.size() == 1 && text(0)) {
        // A repeated Connect succeeds too but posts no second message.
        if (!connected_) {
            connected_ = true;
            outbox_.Post(SandboxOutbox::Message(kEventTag, 1, kVersion), 0);
        }
        return true;
    }
    return method == "SetPrivacy" && args.size() == 4 && !text(0) && text(1) && !text(2) && text(3);
}

}  // namespace bingo
