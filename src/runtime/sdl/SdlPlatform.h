// The desktop's device services: the machine's model and name, the build's version and
// product name, and the system browser.
#pragma once

#include <filesystem>

#include "runtime/core/Platform.h"

namespace rt {

class SdlPlatform final : public IPlatform {
  public:
    std::string DeviceModel() const override;
    std::string DeviceName() const override;
    std::string Version() const override;
    std::string ProductName() const override;
    bool OpenUrl(const std::string& url) override;

    // The platform's per-user folder for the game's files (created by SDL), or an empty path
    // when the platform has none.
    static std::filesystem::path DefaultDataFolder();
};

}  // namespace rt
