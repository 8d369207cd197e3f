// A fresh game record in a temporary data folder: the registry is empty, the preference store is
// opened on "prefs.json" in the folder, and the log lines are kept for checks.
#pragma once

#include <filesystem>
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

// Reads a whole file as text ("" when missing).
std::string ReadText(const std::filesystem::path& file);
// Writes text as the whole file, creating its folder.
void WriteText(const std::filesystem::path& file, const std::string& text);

}  // namespace recordtest
