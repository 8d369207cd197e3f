// The script commands of the desktop sandbox host, for headless runs:
//   store approve|decline|fail [SECONDS]  how the following purchases end, answered SECONDS of
//                                         game time after "Pay" (default: the next frame)
//   photo PATH|cancel                     the picture the following photo requests pick
// Adding them makes the sandbox answer from the script instead of in dialogs.
#pragma once

namespace rt {
class HeadlessRunner;
}

namespace bingo {

void AddSandboxScriptCommands(rt::HeadlessRunner& runner);

}  // namespace bingo
