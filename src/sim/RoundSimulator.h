// Plays whole rounds without any screen, as a perfect player would: the bet screen's choices,
// the stake, the round screen's count and preparation, every planned ball hatched and daubed
// on every unlocked card, the bingo payout and the compensation pool, then the summary's
// payment (the same RoundPayout the summary screen makes) and the level-up check. The
// simulator tool and the benchmarks use it.
#pragma once

#include <bit>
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
    // The right daub of the number on the card, as a tap on its cell would make it.
    static void Daub(GameManager& round, CashAsset& wallet, int32_t cardIndex, Cell& cell);
    // The first undaubed cell of the number's column showing the number, or nullptr; found
    // without a branch per row, as most cards do not show the ball at all.
    [[gnu::always_inline]] static Cell* CellToDaub(Card& card, int32_t number) {
        Cell* column = card.GetCell(GameManager::GetBingoIndex(number), 0);
        if (column == nullptr) return nullptr;
        uint32_t showing = 0;
#pragma GCC unroll 5
        for (int32_t row = 0; row < Card::kRows; ++row) {
            const Cell& cell = column[row];
            showing |= static_cast<uint32_t>((cell.CellId == number) & !cell.Lighten) << row;
        }
        return showing == 0 ? nullptr : &column[std::countr_zero(showing)];
    }

    Choice choice_;
    // The bet's position among the stage's bets and the puzzle pieces per card it brings.
    size_t betIndex_ = 0;
    int32_t piecesPerCard_ = 0;
};

}  // namespace bingo
