// Where the player's files live and the opening of the preference store in it.
#pragma once

#include <filesystem>
#include <string>

namespace bingo {

// The data folder: the command line's, else BINGO_DATA_DIR, else the platform's per-user
// folder (empty when there is none).
std::filesystem::path ChooseDataFolder(const std::string& fromCommandLine);

// Creates the folder, makes it the run's data folder and opens the preference store in it;
// false, with the reason, when the folder cannot be made.
bool OpenDataFolder(const std::filesystem::path& folder, std::string* whyNot);

// The folder of pictures, sounds and fonts: BINGO_ASSET_DIR, else the one of the build.
std::filesystem::path ChooseAssetFolder();

}  // namespace bingo
