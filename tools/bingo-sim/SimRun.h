// One player's run in the simulator: plays its rounds, writes the trace lines and adds up its
// tally.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bingo-sim/SimOptions.h"
#include "bingo-sim/SimTally.h"
#include "sim/RoundSimulator.h"

namespace bingo::sim {

class SimRun {
  public:
    explicit SimRun(const SimOptions& options, const bingo::RoundSimulator::Choice& choice)
        : options_(options), simulator_(choice) {}

    // Plays every round; trace is written when given. The log sink must send warnings to
    // NoteWarning.
    void Play(std::ostream* trace);
    // A planner warning of the round being played.
    void NoteWarning(std::string line);

    const SimTally& Tally() const { return tally_; }

  private:
    nlohmann::ordered_json TraceLine(int64_t roundNumber,
                                     const bingo::RoundSimulator::Result& r) const;

    const SimOptions& options_;
    bingo::RoundSimulator simulator_;
    std::vector<std::string> roundWarnings_;
    SimTally tally_;
};

}  // namespace bingo::sim
