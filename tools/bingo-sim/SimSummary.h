// The summary of a simulator run: the players' tallies added up and, when several players
// played, how far apart they ended (the least, the median and the most one player bought or
// won).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bingo-sim/SimTally.h"

namespace bingo::sim {

class SimSummary {
  public:
    // How one figure spreads over the players.
    struct Spread {
        int64_t min = 0;
        // The middle player's figure; with an even number of players, the mean of the two
        // in the middle.
        double median = 0;
        int64_t max = 0;
    };

    // players: one tally per player, in player order; seconds: the wall time of the play.
    SimSummary(const std::vector<SimTally>& players, double seconds);

    // The summary members.
    nlohmann::ordered_json Json() const;
    // The summary as plain text.
    std::string Text() const;

  private:
    static Spread SpreadOf(const std::vector<SimTally>& players, int64_t SimTally::*figure);

    SimTally total_;
    size_t playerCount_ = 0;
    Spread chipsBought_;
    Spread coinsWon_;
    double seconds_ = 0;
};

}  // namespace bingo::sim
