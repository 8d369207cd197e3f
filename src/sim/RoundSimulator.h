// Plays whole rounds without any screen, as a perfect player would: the bet screen's choices,
// the stake, the round screen's count and preparation, every planned ball hatched and daubed
// on every unlocked card, the bingo payout and the compensation pool, then the summary's
// payment (the same RoundPayout the summary screen makes) and the level-up check. The
// simulator tool and the benchmarks use it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Card.h"
#include "engine/GameManager.h"
#include "record/CashAsset.h"

namespace bingo {

class RoundSimulator {
  public:
    struct Choice {
        int32_t stage = 1;
        int32_t bet = 0;  // 0: the stage's default bet
        int32_t cards = 4;
    };

    struct Result {
        int32_t stage = 0;
        int32_t bet = 0;
        int32_t cardCount = 0;
        // Filled only when details are kept.
        std::vector<std::vector<int32_t>> cards;
        std::vector<int32_t> planned;
        std::vector<int32_t> drawn;
        std::vector<std::vector<std::string>> bingos;
        // Always filled.
        std::optional<std::vector<int32_t>> selected;
        std::vector<int32_t> plannedBingos;
        std::vector<int32_t> bingoCounts;
        int32_t chipsStaked = 0;
        int32_t chipsBought = 0;
        // What the summary paid: chips (bingos included), coins and experience after doubling,
        // and the puzzle pieces the stage's picture gained.
        int32_t chipsPaid = 0;
        int32_t coinsWon = 0;
        int32_t expWon = 0;
        int32_t puzzlePieces = 0;
        int32_t playCards = 0;
        int32_t hitCards = 0;
    };

    // Why the choice cannot be played (unknown stage, card count outside 1 to 6, a bet the
    // stage does not offer), or "" when it can. Fills in the default bet.
    static std::string Validate(Choice& choice);

    // Rounds of a valid choice; the stage's bets and puzzle pieces are read once.
    explicit RoundSimulator(const Choice& choice);

    // Plays one round; keepDetails also copies the cards and balls out. The result's lists
    // keep their storage from round to round.
    void PlayRound(bool keepDetails, Result& result) const;

  private:
    // What the round's loop keeps of the cards: for each number, the cards that show it
    // undaubed (a bit per card) and on each of them the rows of the number's column that show
    // it undaubed (a bit per row; a call daubs the first of them); each card's daubed cells as
    // bits over line positions (col x 5 + row), and the diagonals and corners those complete.
    // Watch fills what the round's cards use; the rest stays unset, as nothing reads it.
    struct CardWatches {
        std::array<uint8_t, 76> cardsShowing;
        std::array<std::array<uint8_t, 76>, GameManager::PlayCardNumMax> rowsOf;
        std::array<uint32_t, GameManager::PlayCardNumMax> daubed;
        std::array<uint32_t, GameManager::PlayCardNumMax> completedOthers;
    };

    // The watches of the laid-out cards. A cell's daub changes only when its own number is
    // called and this loop daubs it, so the rows found now are those a look at the column
    // would find at each call.
    static void Watch(const GameManager& round, CardWatches& watches);
    // The right daub of the cell, as a tap on it would make it (its experience left for the
    // round's end), and the bingo check after it.
    static void Daub(GameManager& round, CashAsset& wallet, int32_t cardIndex, Cell& cell,
                     CardWatches& watches);

    Choice choice_;
    // The bet's position among the stage's bets and the puzzle pieces per card it brings.
    size_t betIndex_ = 0;
    int32_t piecesPerCard_ = 0;
};

}  // namespace bingo
