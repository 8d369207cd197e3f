/*
 * Connects the sandbox's abstract screens to the game's own UI: calls made through SandboxScreens
 * are forwarded to the dialogs or the ad panel, and the result tells whether a screen could be
 * shown.
 */
#include "shell/sandbox/SandboxScreensOnPanels.h"

#include <memory>

#include "platform/sandbox/SandboxScreens.h"
#include "shell/sandbox/SandboxAdPanel.h"
#include "shell/sandbox/SandboxDialogs.h"

namespace bingo {
namespace {

class SandboxScreensOnPanels final : public SandboxScreens {
  public:
    bool ShowPurchase(const std::string& productId, const std::string& price,
                      std::function<void(bool)> answer) override {
        return SandboxDialogs::ShowPurchase(productId, price, std::move(answer));
    }
    bool ShowPhotoPicker(
        int32_t type, std::function<void(std::optional<std::filesystem::path>)> answer) override {
        return SandboxDialogs::ShowPhotoPicker(type, std::move(answer));
    }
    bool ShowConsent(std::function<void(bool)> answer) override {
        return SandboxDialogs::ShowConsent(std::move(answer));
    }
    bool ShowAd(AdKind kind, AdEvents events, bool closesItself) override {
        // The panel lives on its own scene object, so its pointer is needed here only as a sign of
        // success.
        return SandboxAdPanel::Show(kind, std::move(events), closesItself) != nullptr;
    }
};

}  // namespace

void InstallSandboxScreens() {
    // Ownership of the adapter passes to SandboxScreens; it keeps no state between calls.
    SandboxScreens::Install(std::make_unique<SandboxScreensOnPanels>());
}

}  // namespace bingo
