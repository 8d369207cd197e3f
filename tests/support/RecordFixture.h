// A fresh game record in a temporary data folder: the registry is empty, the preference store is
// opened on "prefs.json" in the folder, and the log lines are kept for checks.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/ResetTest.h"

namespace recordtest {

class RecordFixture : public testsupport::ResetTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The data folder's preference file and the save file.
    std::filesystem::path PrefsFile() const { return dataDir_ / "prefs.json"; }
    std::filesystem::path SaveFile() const;
    // Reopens the preference store from disk, as a new run would.
    void ReopenPrefs();
    // Whether a logged line contains text.
    bool Logged(const std::string& text) const;
    // Files in folder whose names start with prefix.
    static std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& folder,
                                                                const std::string& prefix);

    std::filesystem::path dataDir_;
    std::vector<std::string> logLines_;
};

// Things that can stand where a file of the player's belongs and are not regular files.
enum class NotAFile { Fifo, Folder, Device };
inline constexpr NotAFile kAllNotAFiles[] = {NotAFile::Fifo, NotAFile::Folder, NotAFile::Device};
const char* NotAFileName(NotAFile kind);
// Puts a FIFO, a folder, or a link to the null device at path.
void PlaceNotAFile(const std::filesystem::path& path, NotAFile kind);
// Whether path is still the thing PlaceNotAFile put there.
bool IsStillNotAFile(const std::filesystem::path& path, NotAFile kind);
// Runs work on a thread and waits a few seconds for it. A work blocked on opening the FIFO
// at fifo is then let go (the FIFO gets a writer) and the answer is false.
bool RunsWithoutHanging(const std::function<void()>& work, const std::filesystem::path& fifo);

// Reads a whole file as text ("" when missing).
std::string ReadText(const std::filesystem::path& file);
// Writes text as the whole file, creating its folder.
void WriteText(const std::filesystem::path& file, const std::string& text);

}  // namespace recordtest
