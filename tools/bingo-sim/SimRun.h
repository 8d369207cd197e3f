// One run of the simulator: plays the rounds, writes the trace lines, adds up the summary.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bingo-sim/SimOptions.h"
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

    // The summary members.
    nlohmann::ordered_json Summary() const;
    // The summary as plain text.
    std::string Text() const;

  private:
    nlohmann::ordered_json TraceLine(int64_t roundNumber,
                                     const bingo::RoundSimulator::Result& r) const;

    const SimOptions& options_;
    bingo::RoundSimulator simulator_;
    std::vector<std::string> roundWarnings_;
    std::map<std::string, int64_t> warningCounts_;
    std::map<int32_t, int64_t> bingoCountDistribution_;
    int64_t rounds_ = 0;
    int64_t cards_ = 0;
    int64_t cardsWithBingo_ = 0;
    int64_t chipsStaked_ = 0;
    int64_t chipsPaid_ = 0;
    int64_t chipsBought_ = 0;
    int64_t coinsWon_ = 0;
    int64_t expWon_ = 0;
    int64_t puzzlePieces_ = 0;
    double seconds_ = 0;
};

}  // namespace bingo::sim
