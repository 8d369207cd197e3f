// The dialogs the desktop sandbox shows over the game in place of the phone's own screens: the
// store's purchase sheet, the picture picker and the ad network's consent form. Both are marked
// "SANDBOX" so that nobody takes them for the real thing, block every touch meant for the game
// beneath, and answer once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace bingo {

class SandboxDialogs {
  public:
    static constexpr const char* kPurchaseName = "SandboxPurchaseDialog";
    static constexpr const char* kPhotoName = "SandboxPhotoDialog";
    static constexpr const char* kConsentName = "SandboxConsentDialog";

    // The purchase sheet: product, price, Buy and Cancel; answer(true) for Buy. False when
    // there is no game screen to show it on.
    static bool ShowPurchase(const std::string& productId, const std::string& price,
                             std::function<void(bool bought)> answer);
    // The picture picker (type 1 camera, 2 gallery): a path typed in, or a file dropped on the
    // window; answer(nullopt) for Cancel. False when there is no game screen to show it on.
    static bool ShowPhotoPicker(int32_t type,
                                std::function<void(std::optional<std::filesystem::path>)> answer);
    // The ad network's consent form: Consent and Do not consent; answer(true) for Consent.
    // False when there is no game screen to show it on.
    static bool ShowConsent(std::function<void(bool granted)> answer);
};

}  // namespace bingo
