// The script commands of the desktop sandbox host, for headless runs:
//   store approve|decline|fail [SECONDS]  how the following purchases end, answered SECONDS of
//                                         game time after "Pay" (default: the next frame)
//   photo PATH|cancel                     the picture the following photo requests pick
//   ads fill|nofill|fail [SECONDS]        how the following ad loads end, answered SECONDS of
//                                         game time after the load starts (default 1)
//   ads consent|refuse|ask                how the ad network's consent form is answered when it
//                                         is needed: by the script, or shown for taps
// Adding them makes the sandbox answer from the script instead of in dialogs, and shown ads
// close themselves after their countdown.
#pragma once

namespace rt {
class HeadlessRunner;
}

namespace bingo {

void AddSandboxScriptCommands(rt::HeadlessRunner& runner);

}  // namespace bingo
