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
    // The input as the sandbox store's file: what reads writes back to the same purchases.
    static void SandboxStoreFile(const uint8_t* data, size_t size);
};

}  // namespace bingo
