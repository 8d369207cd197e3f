/*
 * Answers from the build settings and notes addresses; OpenUrl reports success every time, so
 * callers carry on as if the page had opened.
 */
#include "runtime/headless/HeadlessPlatform.h"

#include "BuildSettings.h"
#include "runtime/core/Log.h"

namespace rt {

HeadlessPlatform::HeadlessPlatform() : productName_(settings::kProductName) {}

std::string HeadlessPlatform::Version() const {
    return settings::kVersion;
}

bool HeadlessPlatform::OpenUrl(const std::string& url) {
    Log::Info("open address: " + url);
    opened_.push_back(url);
    return true;
}

}  // namespace rt
