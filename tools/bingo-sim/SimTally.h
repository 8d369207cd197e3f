// What simulated rounds add up to: the counts and sums over one player's rounds, or over
// several players merged.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sim/RoundSimulator.h"

namespace bingo::sim {

struct SimTally {
    // Adds a played round.
    void AddRound(const bingo::RoundSimulator::Result& result);
    // Counts a planner warning.
    void AddWarning(const std::string& line) { ++warningCounts[line]; }
    // Adds another tally to this one.
    void Merge(const SimTally& other);

    int64_t rounds = 0;
    int64_t cards = 0;
    int64_t cardsWithBingo = 0;
    int64_t chipsStaked = 0;
    int64_t chipsPaid = 0;
    int64_t chipsBought = 0;
    int64_t coinsWon = 0;
    int64_t expWon = 0;
    int64_t puzzlePieces = 0;
    // Cards by the number of lines they completed.
    std::map<int32_t, int64_t> bingoCountDistribution;
    std::map<std::string, int64_t> warningCounts;
};

}  // namespace bingo::sim
