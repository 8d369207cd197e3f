// Device services for runs without a device: fixed names (a test may change them, to see how the
// game copes with unusual devices), and web addresses written down instead of opened.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Platform.h"

namespace rt {

class HeadlessPlatform final : public IPlatform {
  public:
    HeadlessPlatform();

    std::string DeviceModel() const override { return deviceModel_; }
    std::string DeviceName() const override { return "headless"; }
    std::string Version() const override;
    std::string ProductName() const override { return productName_; }
    bool OpenUrl(const std::string& url) override;

    void SetDeviceModel(std::string model) { deviceModel_ = std::move(model); }
    void SetProductName(std::string name) { productName_ = std::move(name); }

    // Every address the game asked to open, oldest first.
    const std::vector<std::string>& OpenedUrls() const { return opened_; }

  private:
    std::string deviceModel_ = "Headless";
    std::string productName_;
    std::vector<std::string> opened_;
};

}  // namespace rt
