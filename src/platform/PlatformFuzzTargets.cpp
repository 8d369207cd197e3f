/*
 * Checks the parsers of the platform layer against arbitrary bytes. A target parses its input,
 * demands a reason if it was refused, and otherwise writes the value back as text and requires a
 * second parse to give an equal value. The billing and ad network targets first read the input as
 * a host message and return quietly if it is none, because that refusal is checked by the host
 * message target. The targets share no state.
 */
#include "platform/PlatformFuzzTargets.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common/FuzzInvariant.h"
#include "platform/BillingResult.h"
#include "platform/HostMessage.h"
#include "platform/ads/ADEventCode.h"
#include "platform/ads/AdNetworkEvent.h"
#include "platform/ads/OfferWallSwitch.h"
#include "platform/sandbox/SandboxAdConsentFile.h"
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
    // The bingo:: is needed because the plain name finds this method here. In HostMessage::Read
    // above it is not, since a name before "::" is looked up without regard to functions.
    const bingo::HostMessage& message = *reading.message;
    nlohmann::json again{{"tag", message.tag}, {"code", message.code}};
    // Data that arrived as an object is a string by now and is written back as one: {"a":1}
    // becomes a quoted text, which the second read takes as it stands. Absent data stays out,
    // while an absent code is written as -1.
    if (message.data) again["data"] = *message.data;
    const HostMessageReading reread = HostMessage::Read(again.dump());
    Require(reread.message && reread.message->tag == message.tag &&
                reread.message->code == message.code && reread.message->data == message.data,
            "a message reads back from its own JSON");
}

// The message's tag and code play no part here, only its data, which may be none and must then be
// refused with a reason.
void PlatformFuzzTargets::BillingResult(const uint8_t* data, size_t size) {
    const HostMessageReading reading = HostMessage::Read(Text(data, size));
    if (!reading.message) return;
    // Starts empty, so a text in it after a refusal can only come from the parser.
    std::string whyNot;
    const auto result = bingo::BillingResult::Read(reading.message->data, &whyNot);
    if (!result) {
        Require(!whyNot.empty(), "a refused store result has a reason");
        return;
    }
    // The message spells the limit out as 200; it has to change along with kMaxProductIdBytes.
    Require(!result->productId.empty() &&
                result->productId.size() <= bingo::BillingResult::kMaxProductIdBytes,
            "a product id is 1 to 200 bytes");
    Require(result->orderId.empty() || bingo::OrderLedger::IsOrderId(result->orderId),
            "an order id is none or a usable one");
    // Compares two optionals: result holds a value here, so a second read that gives nothing fails
    // the check as well.
    Require(bingo::BillingResult::Read(result->Data(), &whyNot) == result,
            "a store result reads back from its own data");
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
    // Testing again first keeps a refused second parse from being dereferenced; it fails the
    // requirement instead.
    Require(again && *again == *purchases, "a store file reads back from its own text");
}

void PlatformFuzzTargets::AdNetworkEvent(const uint8_t* data, size_t size) {
    const HostMessageReading reading = HostMessage::Read(Text(data, size));
    if (!reading.message) return;
    std::string whyNot;
    const auto event =
        bingo::AdNetworkEvent::Read(reading.message->code, reading.message->data, &whyNot);
    if (!event) {
        Require(!whyNot.empty(), "an ignored ad event has a reason");
        return;
    }
    // The kind travels as its number and the details as text, as in a real message:
    // InterstitialLoadFailed goes back in as 11.
    const auto again =
        bingo::AdNetworkEvent::Read(static_cast<int32_t>(event->kind), event->Data(), &whyNot);
    Require(again && *again == *event, "an ad event reads back from its own data");
}

void PlatformFuzzTargets::AdEventCode(const uint8_t* data, size_t size) {
    std::string whyNot;
    const auto code = ReadADEventCode(Text(data, size), &whyNot);
    if (!code) {
        Require(!whyNot.empty(), "an ignored event code has a reason");
        return;
    }
    // The digits are rebuilt from the enum's value and not copied from the input, so
    // VideoShowSuccess is read again from "2".
    const auto again = ReadADEventCode(std::to_string(static_cast<int32_t>(*code)), &whyNot);
    Require(again == code, "an event code reads back from its digits");
}

void PlatformFuzzTargets::OfferWallSwitch(const uint8_t* data, size_t size) {
    std::string whyNot;
    const auto share = bingo::OfferWallSwitch::Read(Text(data, size), &whyNot);
    if (!share) {
        Require(!whyNot.empty(), "a refused switch file has a reason");
        return;
    }
    // Both ends are allowed. The range is checked before the digits are read back, so a share
    // outside it is reported as such.
    Require(*share >= 0 && *share <= bingo::OfferWallSwitch::kMaxShare, "a share is 0 to 100");
    Require(bingo::OfferWallSwitch::Read(std::to_string(*share), &whyNot) == share,
            "a share reads back from its digits");
}

void PlatformFuzzTargets::SandboxAdConsentFile(const uint8_t* data, size_t size) {
    std::string whyNot;
    const auto granted = bingo::SandboxAdConsentFile::Parse(Text(data, size), &whyNot);
    if (!granted) {
        Require(!whyNot.empty(), "a refused consent file has a reason");
        return;
    }
    // Here too both sides are optionals, and granted is known to hold a value, whichever answer
    // that is.
    Require(bingo::SandboxAdConsentFile::Parse(bingo::SandboxAdConsentFile::Serialize(*granted),
                                               &whyNot) == granted,
            "a consent file reads back from its own text");
}

}  // namespace bingo
