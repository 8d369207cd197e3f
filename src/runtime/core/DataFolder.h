// Where the player's files live: the platform's per-user folder, or the one given on the
// command line or in BINGO_DATA_DIR. Set once at start-up; everything else asks here.
#pragma once

#include <filesystem>

namespace rt {

struct DataFolder {
    std::filesystem::path path;
};

DataFolder& Data();

}  // namespace rt
