// The sandbox ad network's own record of the player's consent, "SandboxAdsConsent.json" in the
// data folder, as a real network keeps it on the device: once the player has answered the
// consent form, the form is not shown again. Written atomically; a file that cannot be read is
// moved aside, never deleted, and the form is then shown again.
//
//   {"consent":"granted"}   or   {"consent":"refused"}
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bingo {

class SandboxAdConsentFile {
  public:
    static constexpr const char* kFileName = "SandboxAdsConsent.json";
    static constexpr size_t kMaxBytes = 4096;

    static std::filesystem::path Path();

    static std::string Serialize(bool granted);
    // Whether the text grants consent; nullopt, with the reason, when it is not such a file.
    static std::optional<bool> Parse(std::string_view text, std::string* whyNot);

    // The stored answer, or nullopt when the player has not answered (or the file is
    // unreadable).
    static std::optional<bool> Load();
    // Stores the answer; false, logged, when it could not be written.
    static bool Save(bool granted);
};

}  // namespace bingo
