#include "bingo-sim/PlayerFolder.h"

#include "record/RecordManager.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/PrefStore.h"

namespace bingo::sim {

bool PlayerFolder::Open(const std::filesystem::path& dir, std::string* whyNot) {
    inMemory_ = dir.empty();
    if (!inMemory_) {
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        if (error || !std::filesystem::is_directory(dir)) {
            *whyNot = "cannot use the data folder " + dir.string() + ": " +
                      (error ? error.message() : "it is not a folder");
            return false;
        }
        rt::Data().path = dir;
        rt::Prefs().Open(dir / "prefs.json");
    }
    rt::Prefs().HoldSaves(true);

    bingo::RecordManager& record = bingo::RecordManager::Instance();
    record.Init();
    record.ReadConfig();
    // A new player in memory keeps the wallet Init gave it: there is no save file to read.
    if (!inMemory_) record.ReadRecord();
    // The rounds play in memory; Close writes both stores once.
    record.HoldWrites(true);
    return true;
}

bool PlayerFolder::Close() {
    if (inMemory_) return true;
    rt::Prefs().HoldSaves(false);
    bingo::RecordManager::Instance().HoldWrites(false);
    const bool prefsSaved = rt::Prefs().Save();
    const bool recordSaved = bingo::RecordManager::Instance().WriteRecord();
    return prefsSaved && recordSaved;
}

}  // namespace bingo::sim
