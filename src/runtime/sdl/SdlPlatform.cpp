/*
 * Answers questions about the device from uname, SDL and the build's settings, and passes
 * addresses on to the system to open.
 */
#include "runtime/sdl/SdlPlatform.h"

#include <SDL.h>
#include <sys/utsname.h>

#include "BuildSettings.h"
#include "runtime/core/Log.h"

namespace rt {
namespace {

utsname Machine() {
    utsname info{};
    // A failed uname gives zeroed fields, so callers read empty strings.
    if (uname(&info) != 0) return utsname{};
    return info;
}

}  // namespace

std::string SdlPlatform::DeviceModel() const {
    const utsname info = Machine();
    return std::string(SDL_GetPlatform()) + " " + info.machine;
}

std::string SdlPlatform::DeviceName() const {
    return Machine().nodename;
}

std::string SdlPlatform::Version() const {
    return settings::kVersion;
}

std::string SdlPlatform::ProductName() const {
    return settings::kProductName;
}

bool SdlPlatform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("the address " + url + " could not be opened: " + SDL_GetError());
        return false;
    }
    return true;
}

std::filesystem::path SdlPlatform::DefaultDataFolder() {
    char* folder = SDL_GetPrefPath("", settings::kAppId);
    if (!folder) return {};
    std::filesystem::path path(folder);
    // SDL allocated this string, so SDL_free releases it, once the path has its own copy.
    SDL_free(folder);
    return path;
}

}  // namespace rt
