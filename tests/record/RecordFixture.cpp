/*
 * Gives each record test its own temporary folder and removes it afterwards, with helpers to
 * inspect the files and the log. SetUp points the game's data path and log at the fixture before
 * it opens the preferences, so that the load is already logged into logLines_. Tests change files
 * through WriteText and then reopen the store to see how they load.
 */
#include "RecordFixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "record/RecordManager.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"

namespace recordtest {

void RecordFixture::SetUp() {
    ResetTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "bingo-record-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs the string's own writable buffer.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataDir_ = pattern;
    rt::Data().path = dataDir_;
    rt::Log::SetSink([this](rt::LogLevel, std::string_view line) { logLines_.emplace_back(line); });
    rt::Prefs().Open(PrefsFile());
}

void RecordFixture::TearDown() {
    ResetTest::TearDown();
    std::error_code error;
    // With an error code, a failed removal does not throw out of the teardown.
    std::filesystem::remove_all(dataDir_, error);
}

std::filesystem::path RecordFixture::SaveFile() const {
    return bingo::RecordManager::RecordPath_CashAsset();
}

void RecordFixture::ReopenPrefs() {
    rt::Prefs().Open(PrefsFile());
}

bool RecordFixture::Logged(const std::string& text) const {
    for (const auto& line : logLines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::filesystem::path> RecordFixture::FilesStartingWith(
    const std::filesystem::path& folder, const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    // A folder that cannot be opened gives an empty list, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace recordtest
