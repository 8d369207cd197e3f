/*
 * Gives record tests a temporary data folder and the tools to put odd things in it. Tests can
 * place a FIFO, a folder or a device link where a file is expected, run the code on it with a time
 * limit, and check that the thing is still there. The preferences and the log are tied to the
 * folder and the fixture in SetUp, and the folder is removed after the reset in TearDown.
 */
#include "support/RecordFixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>

#include "record/RecordManager.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"

namespace recordtest {

void RecordFixture::SetUp() {
    ResetTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "bingo-record-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataDir_ = pattern;
    rt::Data().path = dataDir_;
    rt::Log::SetSink([this](rt::LogLevel, std::string_view line) { logLines_.emplace_back(line); });
    rt::Prefs().Open(PrefsFile());
}

void RecordFixture::TearDown() {
    ResetTest::TearDown();
    // With an error code the removal does not throw, so leftovers cannot end the test run.
    std::error_code error;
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
    // A folder that is missing or cannot be opened gives an empty list, not an exception. The
    // order of the entries is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
}

const char* NotAFileName(NotAFile kind) {
    switch (kind) {
        case NotAFile::Fifo:
            return "a FIFO";
        case NotAFile::Folder:
            return "a folder";
        case NotAFile::Device:
            return "a link to the null device";
    }
    return "?";
}

void PlaceNotAFile(const std::filesystem::path& path, NotAFile kind) {
    std::filesystem::create_directories(path.parent_path());
    switch (kind) {
        case NotAFile::Fifo:
            // A failed assertion leaves only this function; the calling test goes on unless it
            // checks for it.
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            break;
        case NotAFile::Folder:
            std::filesystem::create_directory(path);
            break;
        case NotAFile::Device:
            std::filesystem::create_symlink("/dev/null", path);
            break;
    }
}

// symlink_status looks at the link itself. Following it would report the null device and hide
// whether the link is still in place.
bool IsStillNotAFile(const std::filesystem::path& path, NotAFile kind) {
    std::error_code error;
    switch (kind) {
        case NotAFile::Fifo:
            return std::filesystem::is_fifo(std::filesystem::symlink_status(path, error));
        case NotAFile::Folder:
            return std::filesystem::is_directory(std::filesystem::symlink_status(path, error));
        case NotAFile::Device:
            return std::filesystem::is_symlink(std::filesystem::symlink_status(path, error));
    }
    return false;
}

bool RunsWithoutHanging(const std::function<void()>& work, const std::filesystem::path& fifo) {
    // The work needs its own thread, since opening a FIFO to read blocks until a writer comes.
    auto done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
    // A reader blocked on the FIFO opens once a writer comes, and reads nothing.
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    // Waits for the released work to end, as it may use things that belong to the caller. Work
    // stuck on something other than this FIFO would hold the test here.
    done.wait();
    return false;
}

std::string ReadText(const std::filesystem::path& file) {
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // Replaces earlier content. The stream is a temporary, closed at the end of this statement, so
    // the text can be read back as soon as the function returns.
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace recordtest
