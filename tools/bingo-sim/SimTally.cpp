/*
 * Keeps a tally as plain sums and counts, so tallies built round by round can be merged afterwards
 * with the same totals.
 */
#include "bingo-sim/SimTally.h"

namespace bingo::sim {

void SimTally::AddRound(const bingo::RoundSimulator::Result& result) {
    ++rounds;
    // One entry per card: counts of 0, 2, 1, 0 add four cards, two of them with a bingo, and raise
    // the distribution's entry for 0 by two.
    for (int32_t count : result.bingoCounts) {
        ++cards;
        ++bingoCountDistribution[count];
        if (count > 0) ++cardsWithBingo;
    }
    chipsStaked += result.chipsStaked;
    chipsPaid += result.chipsPaid;
    chipsBought += result.chipsBought;
    coinsWon += result.coinsWon;
    expWon += result.expWon;
    puzzlePieces += result.puzzlePieces;
}

void SimTally::Merge(const SimTally& other) {
    rounds += other.rounds;
    cards += other.cards;
    cardsWithBingo += other.cardsWithBingo;
    chipsStaked += other.chipsStaked;
    chipsPaid += other.chipsPaid;
    chipsBought += other.chipsBought;
    coinsWon += other.coinsWon;
    expWon += other.expWon;
    puzzlePieces += other.puzzlePieces;
    for (const auto& [lines, count] : other.bingoCountDistribution) {
        // operator[] starts a missing key at zero, so a line count seen only in other is carried
        // over.
        bingoCountDistribution[lines] += count;
    }
    for (const auto& [text, count] : other.warningCounts) warningCounts[text] += count;
}

}  // namespace bingo::sim
