// The simulated player's data: kept in memory only, or in a data folder whose record and
// preferences are read when the run starts and written back once when it ends. Either way the
// preference store holds its saves meanwhile, because the planner's counters would otherwise
// save it several times a round.
#pragma once

#include <filesystem>
#include <string>

namespace bingo::sim {

class PlayerFolder {
  public:
    // Loads the record from dir, or starts a new player in memory when dir is empty.
    bool Open(const std::filesystem::path& dir, std::string* whyNot);
    // Writes the preferences and the save file back to the folder; false, logged, when a write
    // failed. A player in memory writes nothing.
    bool Close();

  private:
    bool inMemory_ = true;
};

}  // namespace bingo::sim
