// The simulated player's data folder: the record and the preferences are read from it when the
// run starts and written back once when it ends. In between the preference store holds its
// saves, because the planner's counters would otherwise save it several times a round.
#pragma once

#include <filesystem>
#include <string>

namespace bingo::sim {

class PlayerFolder {
  public:
    // Uses dir, or a new temporary folder when dir is empty; loads the record.
    bool Open(const std::filesystem::path& dir, std::string* whyNot);
    // Writes the preferences and the save file back; false, logged, when a write failed.
    bool Close();
    // Removes a temporary folder.
    ~PlayerFolder();

  private:
    std::filesystem::path prefsFile_;
    std::filesystem::path temporary_;
};

}  // namespace bingo::sim
