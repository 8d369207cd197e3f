/*
 * Hands out the one answers object in the global registry, through which script commands and the
 * sandbox share their settings.
 */
#include "platform/sandbox/SandboxScriptedAnswers.h"

#include "runtime/core/Registry.h"

namespace bingo {

SandboxScriptedAnswers& SandboxScriptedAnswers::Instance() {
    return rt::Registry::Global().Get<SandboxScriptedAnswers>();
}

}  // namespace bingo
