#include "runtime/headless/HeadlessPlatform.h"

#include "BuildSettings.h"
#include "runtime/core/Log.h"

namespace rt {

std::string HeadlessPlatform::Version() const {
    return settings::kVersion;
}

std::string HeadlessPlatform::ProductName() const {
    return settings::kProductName;
}

bool HeadlessPlatform::OpenUrl(const std::string& url) {
    Log::Info("open address: " + url);
    opened_.push_back(url);
    return true;
}

}  // namespace rt
