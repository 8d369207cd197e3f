#include "platform/PlatformFuzzTargets.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common/FuzzInvariant.h"
#include "platform/HostMessage.h"
#include "platform/sandbox/SandboxPurchaseFile.h"

namespace bingo {
namespace {

using fuzz::Require;
using fuzz::Text;

}  // namespace

void PlatformFuzzTargets::HostMessage(const uint8_t* data, size_t size) {
    const HostMessageReading reading = HostMessage::Read(Text(data, size));
    if (!reading.message) {
        Require(!reading.rejected.empty(), "an ignored message has a reason");
        return;
    }
    const bingo::HostMessage& message = *reading.message;
    nlohmann::json again{{"tag", message.tag}, {"code", message.code}};
    if (message.data) again["data"] = *message.data;
    const HostMessageReading reread = HostMessage::Read(again.dump());
    Require(reread.message && reread.message->tag == message.tag &&
                reread.message->code == message.code && reread.message->data == message.data,
            "a message reads back from its own JSON");
}

void PlatformFuzzTargets::SandboxStoreFile(const uint8_t* data, size_t size) {
    std::string whyNot;
    const auto purchases = SandboxPurchaseFile::Parse(Text(data, size), &whyNot);
    if (!purchases) {
        Require(!whyNot.empty(), "a rejected store file has a reason");
        return;
    }
    const auto again =
        SandboxPurchaseFile::Parse(SandboxPurchaseFile::Serialize(*purchases), &whyNot);
    Require(again && *again == *purchases, "a store file reads back from its own text");
}

}  // namespace bingo
