/*
 * Keeps the one installed set of screens in the global registry, which owns it.
 */
#include "platform/sandbox/SandboxScreens.h"

#include "runtime/core/Registry.h"

namespace bingo {
namespace {

struct SandboxScreensSlot {
    std::unique_ptr<SandboxScreens> screens;
};

}  // namespace

SandboxScreens* SandboxScreens::Installed() {
    const SandboxScreensSlot* slot = rt::Registry::Global().Find<SandboxScreensSlot>();
    return slot ? slot->screens.get() : nullptr;
}

// Installing again destroys the former screens, so do not keep a pointer from Installed.
void SandboxScreens::Install(std::unique_ptr<SandboxScreens> screens) {
    rt::Registry::Global().Get<SandboxScreensSlot>().screens = std::move(screens);
}

}  // namespace bingo
