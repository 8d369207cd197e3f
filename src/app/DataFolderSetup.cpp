/*
 * Settles which folders a run uses and prepares the one for the player's files. For both folders a
 * non-empty environment variable beats the built-in default, and for the data folder the command
 * line beats both. ChooseDataFolder only picks a path; OpenDataFolder then creates it, records it
 * as the run's data folder and opens the preferences there.
 */
#include "app/DataFolderSetup.h"

#include <cstdlib>

#include "BuildSettings.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/PrefStore.h"
#include "runtime/sdl/SdlPlatform.h"

namespace bingo {
namespace {

// Unset and empty read the same, so an empty variable falls through to the default; building a
// string from getenv's null would be undefined.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::filesystem::path ChooseDataFolder(const std::string& fromCommandLine) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    if (std::string fromEnvironment = Environment("BINGO_DATA_DIR"); !fromEnvironment.empty()) {
        return fromEnvironment;
    }
    return rt::SdlPlatform::DefaultDataFolder();
}

bool OpenDataFolder(const std::filesystem::path& folder, std::string* whyNot) {
    if (folder.empty()) {
        *whyNot = "this platform has no folder for the player's files; give --data-dir DIR";
        return false;
    }
    // The creation error is kept but does not decide: what counts is whether a directory is there
    // afterwards. It is the first choice for the message.
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        // The system's own words say what stands in the way (a file, a missing permission).
        const std::error_code why = made ? made
                                    : ec ? ec
                                         : std::make_error_code(std::errc::not_a_directory);
        *whyNot = "the data folder " + folder.string() + " cannot be made: " + why.message();
        return false;
    }
    // An absolute path keeps pointing at the same folder if the working directory changes later;
    // if it cannot be worked out, the path is kept as given.
    rt::Data().path = std::filesystem::absolute(folder, ec);
    if (ec) rt::Data().path = folder;
    // An unreadable store is moved aside by Open and the game starts with defaults.
    rt::Prefs().Open(rt::Data().path / "Preferences.json");
    return true;
}

std::filesystem::path ChooseAssetFolder() {
    if (std::string fromEnvironment = Environment("BINGO_ASSET_DIR"); !fromEnvironment.empty()) {
        return fromEnvironment;
    }
    return settings::kAssetDir;
}

}  // namespace bingo
