// The screens the desktop sandbox shows over the game in place of the phone's own: the store's
// purchase sheet, the picture picker, the ad network's consent form and its test ads. They are
// screens, so they live above the shell (shell/sandbox/), which installs them at start; the
// sandbox's services reach them only through this interface. Without screens installed (a run
// with no game on screen) each call says so by answering false.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace bingo {

class SandboxScreens {
  public:
    enum class AdKind { Interstitial, Rewarded };
    struct AdEvents {
        std::function<void()> clicked;
        std::function<void()> rewarded;
        std::function<void()> closed;
    };

    virtual ~SandboxScreens() = default;

    // The purchase sheet: product, price, Buy and Cancel; answer(true) for Buy.
    virtual bool ShowPurchase(const std::string& productId, const std::string& price,
                              std::function<void(bool bought)> answer) = 0;
    // The picture picker (type 1 camera, 2 gallery); answer(nullopt) for Cancel.
    virtual bool ShowPhotoPicker(
        int32_t type, std::function<void(std::optional<std::filesystem::path>)> answer) = 0;
    // The ad network's consent form; answer(true) for Consent.
    virtual bool ShowConsent(std::function<void(bool granted)> answer) = 0;
    // A full-screen test ad; `closesItself` when no player is there to close it (a script).
    virtual bool ShowAd(AdKind kind, AdEvents events, bool closesItself) = 0;

    // The installed screens, or nullptr.
    static SandboxScreens* Installed();
    static void Install(std::unique_ptr<SandboxScreens> screens);
};

}  // namespace bingo
