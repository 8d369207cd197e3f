/*
 * Keeps one host in a registry slot, picking the default by build platform when the slot is empty.
 */
#include "platform/HostChoice.h"

#include "runtime/core/Registry.h"

#if defined(__ANDROID__)
#include "platform/android/AndroidHost.h"
#else
#include "platform/sandbox/SandboxHost.h"
#endif

namespace bingo {
namespace {

struct HostSlot {
    std::unique_ptr<IHost> host;
};

std::unique_ptr<IHost> DefaultHost() {
#if defined(__ANDROID__)
    return MakeAndroidHost();
#else
    return std::make_unique<SandboxHost>();
#endif
}

}  // namespace

IHost& HostChoice::Current() {
    HostSlot& slot = rt::Registry::Global().Get<HostSlot>();
    if (!slot.host) slot.host = DefaultHost();
    return *slot.host;
}

void HostChoice::Install(std::unique_ptr<IHost> host) {
    // Destroys the host held before, so a reference obtained earlier from Current must not be used
    // afterwards.
    rt::Registry::Global().Get<HostSlot>().host = std::move(host);
}

}  // namespace bingo
