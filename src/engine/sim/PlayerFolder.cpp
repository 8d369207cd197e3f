/*
 * Runs the game's records and preferences on a chosen or temporary data folder. Open points the
 * global data path and the preference store at the folder, loads the record, then leaves the
 * preferences in memory only. Close binds them to prefs.json again and writes both, so preference
 * saves in between do not reach that file.
 */
#include "engine/sim/PlayerFolder.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "record/RecordManager.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/PrefStore.h"

namespace bingo::sim {
namespace {

// Puts every value of a store dump into the store, with its own type.
void Apply(const nlohmann::json& values, rt::PrefStore& store) {
    // Integers are told from floats so that each goes through its own setter; other JSON types,
    // such as booleans and null, are passed over.
    for (const auto& [key, value] : values.items()) {
        if (value.is_number_integer()) {
            store.SetInt(key, value.get<int32_t>());
        } else if (value.is_number_float()) {
            store.SetFloat(key, value.get<float>());
        } else if (value.is_string()) {
            store.SetString(key, value.get<std::string>());
        }
    }
}

}  // namespace

bool PlayerFolder::Open(const std::filesystem::path& dir, std::string* whyNot) {
    std::filesystem::path folder = dir;
    if (folder.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bingo-sim-XXXXXX").string();
        // mkdtemp writes the real name over the X's, so pattern holds the created path afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            *whyNot = "cannot make a temporary data folder";
            return false;
        }
        // Set only for a folder made here, so the destructor never deletes one the caller named.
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

    // Keep the values, drop the file binding until Close.
    const nlohmann::json values = rt::Prefs().ToJson();
    rt::Prefs() = rt::PrefStore();
    Apply(values, rt::Prefs());
    return true;
}

bool PlayerFolder::Close() {
    const nlohmann::json values = rt::Prefs().ToJson();
    // The values were taken out first because the store is bound anew here; they then go on top.
    rt::Prefs().Open(prefsFile_);
    Apply(values, rt::Prefs());
    const bool prefsSaved = rt::Prefs().Save();
    // A separate statement, so the record is written even when the preferences could not be saved.
    const bool recordSaved = bingo::RecordManager::Instance().WriteRecord();
    return prefsSaved && recordSaved;
}

PlayerFolder::~PlayerFolder() {
    if (temporary_.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(temporary_, error);
}

}  // namespace bingo::sim
