// The sandbox's screens as the game shows them: its dialogs and its test ads, on the fixed
// layer above every panel.
#pragma once

namespace bingo {

// Installs them for the sandbox's services (see SandboxScreens).
void InstallSandboxScreens();

}  // namespace bingo
