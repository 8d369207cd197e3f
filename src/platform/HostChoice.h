// Which host this run talks to: the Android application on a phone, the desktop sandbox
// anywhere else, unless a test installs its own. The host lives in the registry, so a test
// reset forgets it.
#pragma once

#include <memory>

#include "platform/IHost.h"

namespace bingo {

class HostChoice {
  public:
    // The host of this run, made on first use.
    static IHost& Current();
    // Replaces the host (a test's stand-in, or the JNI host over a test's JVM).
    static void Install(std::unique_ptr<IHost> host);
};

}  // namespace bingo
