// What a finished round pays into the record, written once for the summary screen and the
// simulator, so that a played round and a simulated one pay alike.
//
// The whole round is paid in one moment, when the summary opens: the doubled experience (one
// counted round on the level ladder), coins and chips, the new puzzle pieces (and a completed
// puzzle's chips with the flag that marks it paid), then one write of the save file, which
// carries the level ladder with the wallet. A kill before that moment loses the round whole; a
// kill after it keeps the round whole. The summary's count-ups and flights only show what has
// been paid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bingo {

class GameManager;
class RecordManager;

class RoundPayout {
  public:
    // The amounts the summary shows and pays.
    struct Amounts {
        // The round's experience, once more for a double-experience cell and once more for a
        // double-payout cell (so up to three times).
        int32_t exp = 0;
        // The round's coins and chips (bingo chips included), doubled by a double-payout cell.
        int32_t coin = 0;
        int32_t chips = 0;
        // The round's puzzle pieces, never multiplied.
        int32_t puzzles = 0;
    };

    struct Paid {
        int32_t stage = 0;
        Amounts amounts;
        // The stage's stored pieces before the round, and the pieces it added (in draw order).
        std::string piecesBefore;
        std::vector<int32_t> newPieces;
        // The round completed the stage's puzzle, which paid puzzleAward chips (its screen is
        // the caller's to queue).
        bool puzzleCompleted = false;
        uint64_t puzzleAward = 0;
    };

    static Amounts AwardAmounts(const GameManager& round);

    // Pays the round into the record and saves it, once: the round's counters are zeroed, so
    // a second call pays nothing. The level-up check is the caller's (the summary runs it
    // once its progress bar has moved, the simulator at once).
    static Paid PayRound(GameManager& round, RecordManager& record);
};

}  // namespace bingo
