// Services of the device the game runs on.
#pragma once

#include <filesystem>
#include <string>

namespace rt {

class IPlatform {
  public:
    virtual ~IPlatform() = default;
    virtual std::string DeviceModel() const = 0;
    virtual std::string DeviceName() const = 0;
    virtual std::string Version() const = 0;
    virtual std::string ProductName() const = 0;
    // Opens a web address in the system browser; false when that could not be done.
    virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace rt
