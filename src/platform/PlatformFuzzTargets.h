// The bodies of the fuzz targets of the bridge's parsers: the fuzzers call them, and an
// ordinary test replays every kept input through them. Each aborts when an invariant breaks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bingo {

class PlatformFuzzTargets {
  public:
    // The input as a host message: it is a message or has a reason, and a message written
    // back as JSON reads as the same message.
    static void HostMessage(const uint8_t* data, size_t size);
    // The input as a host message of the billing plug-in: a result that reads writes back to
    // the same product and order.
    static void BillingResult(const uint8_t* data, size_t size);
    // The input as the sandbox store's file: what reads writes back to the same purchases.
    static void SandboxStoreFile(const uint8_t* data, size_t size);
    // The input as a host message of the ad network: an event that reads writes back to the
    // same event.
    static void AdNetworkEvent(const uint8_t* data, size_t size);
    // The input as an event code of the second ad network: a code reads back from its digits.
    static void AdEventCode(const uint8_t* data, size_t size);
    // The input as the offer-wall switch file: a share is 0 to 100 and reads back from its
    // digits.
    static void OfferWallSwitch(const uint8_t* data, size_t size);
    // The input as the sandbox ad network's consent file: an answer writes back to itself.
    static void SandboxAdConsentFile(const uint8_t* data, size_t size);
};

}  // namespace bingo
