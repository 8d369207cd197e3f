/*
 * Plays one player's rounds in order, adds each result to the tally and, given a stream, writes
 * one JSON object per line. Warnings that reach NoteWarning during PlayRound are gathered before
 * that round's trace line is built.
 */
#include "bingo-sim/SimRun.h"

namespace bingo::sim {

void SimRun::NoteWarning(std::string line) {
    tally_.AddWarning(line);
    // The tally reads line first, because the move may leave it empty.
    if (!options_.traceFile.empty()) roundWarnings_.push_back(std::move(line));
}

void SimRun::Play(std::ostream* trace) {
    bingo::RoundSimulator::Result result;
    for (int64_t n = 1; n <= options_.rounds; ++n) {
        // Emptied before each round so that a trace line carries just its own round's warnings.
        roundWarnings_.clear();
        simulator_.PlayRound(trace != nullptr, result);
        tally_.AddRound(result);
        if (trace) *trace << TraceLine(n, result).dump() << '\n';
    }
}

nlohmann::ordered_json SimRun::TraceLine(int64_t roundNumber,
                                         const bingo::RoundSimulator::Result& r) const {
    nlohmann::ordered_json line;
    line["round"] = roundNumber;
    line["stage"] = r.stage;
    line["bet"] = r.bet;
    line["cardCount"] = r.cardCount;
    line["cards"] = r.cards;
    line["planned"] = r.planned;
    line["drawn"] = r.drawn;
    // A default-built JSON value is null, so the key stays in the line even when nothing was
    // selected.
    line["selected"] = r.selected ? nlohmann::ordered_json(*r.selected) : nlohmann::ordered_json();
    line["plannedBingos"] = r.plannedBingos;
    line["bingos"] = r.bingos;
    line["chipsPaid"] = r.chipsPaid;
    line["coinsWon"] = r.coinsWon;
    line["expWon"] = r.expWon;
    line["puzzlePieces"] = r.puzzlePieces;
    line["playCards"] = r.playCards;
    line["hitCards"] = r.hitCards;
    line["warnings"] = roundWarnings_;
    return line;
}

}  // namespace bingo::sim
