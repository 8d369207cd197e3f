#include "bingo-sim/PlayerFolder.h"

#include <cstdlib>

#include "record/RecordManager.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/PrefStore.h"

namespace bingo::sim {

bool PlayerFolder::Open(const std::filesystem::path& dir, std::string* whyNot) {
    std::filesystem::path folder = dir;
    if (folder.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bingo-sim-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            *whyNot = "cannot make a temporary data folder";
            return false;
        }
        temporary_ = folder = pattern;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        *whyNot = "cannot use the data folder " + folder.string();
        return false;
    }
    rt::Data().path = folder;
    prefsFile_ = folder / "prefs.json";
    rt::Prefs().Open(prefsFile_);

    bingo::RecordManager& record = bingo::RecordManager::Instance();
    record.Init();
    record.ReadConfig();
    record.ReadRecord();
    // The rounds play in memory; Close writes both stores once.
    rt::Prefs().HoldSaves(true);
    record.HoldWrites(true);
    return true;
}

bool PlayerFolder::Close() {
    rt::Prefs().HoldSaves(false);
    bingo::RecordManager::Instance().HoldWrites(false);
    const bool prefsSaved = rt::Prefs().Save();
    const bool recordSaved = bingo::RecordManager::Instance().WriteRecord();
    return prefsSaved && recordSaved;
}

PlayerFolder::~PlayerFolder() {
    if (temporary_.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(temporary_, error);
}

}  // namespace bingo::sim
