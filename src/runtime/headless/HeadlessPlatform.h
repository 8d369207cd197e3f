// Device services for runs without a device: fixed names, and web addresses written down
// instead of opened.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/Platform.h"

namespace rt {

class HeadlessPlatform final : public IPlatform {
  public:
    std::string DeviceModel() const override { return "Headless"; }
    std::string DeviceName() const override { return "headless"; }
    std::string Version() const override;
    std::string ProductName() const override;
    bool OpenUrl(const std::string& url) override;

    // Every address the game asked to open, oldest first.
    const std::vector<std::string>& OpenedUrls() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

}  // namespace rt
