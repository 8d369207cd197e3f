// The game-rule lookups and small utilities shared by every screen; the screen helper adds the
// parts that touch widgets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/RandTools.h"

namespace bingo {

struct UT_HelperRules {
    // What one level-up pays.
    struct UpgradeAward {
        int32_t chips = 0;
        int32_t coins = 0;
    };

    // Counted rounds needed to reach aimLevel from the level below it.
    static int32_t GetUpgradeNeedProcess(int32_t aimLevel);
    // The pay for reaching aimLevel: the same 5 chips and 500 coins for every level.
    static UpgradeAward GetUpgradeAwardChips(int32_t aimLevel);
    // Chips a card's bingos pay at the given bet per card (at most four bets).
    static int32_t GetBingoAwardChips(int32_t bingoNum, int32_t betNum);
    // The stage exists and has a jackpot.
    static bool IsJackpotStage(int32_t stage);
    // The stage exists and the player's level has reached its unlock level.
    static bool IsStageBeenUnlock(int32_t stage);
    // The stage cannot be entered at all (the last stage is not open yet).
    static bool IsStageBeenForbidden(int32_t stage);
    // A shop skin whose ownership is recorded (the default skin 100 is always owned).
    static bool IsValidSkinId(int32_t id);
    // Puzzle pieces the player holds for the stage.
    static int32_t GetPuzzlesCompleteProcess(int32_t stage);
    // The entries of a stored piece list (0 for an empty one).
    static int32_t CountPuzzlePieces(const std::string& pieces);

    // Quotient truncated towards zero; 0 when b is 0.
    static int32_t SafeDivision(int32_t a, int32_t b);
    // Remainder with the sign of a; 0 when b is 0.
    static int32_t SafeRemainder(int32_t a, int32_t b);
    // The text without its final comma, when it ends with one.
    static std::string DelLastComma(const std::string& text);
    // The integers of a comma-separated list, in order (bets, pieces); entries that are not
    // integers, empty ones included, are skipped.
    static std::vector<int32_t> ParseIntList(std::string_view text);

    // The engine's shuffle: each position swaps with a partner drawn below count - 1, so the
    // last position is never drawn as a partner (not a uniform permutation, on purpose).
    template <class List>
    static void ShuffleList(List& list) {
        const auto count = static_cast<int32_t>(list.size());
        const RandTools::Draws draws;
        for (int32_t i = 0; i < count; ++i) {
            const int32_t j = draws.GetRandowInt32WithMax(count - 1);
            if (j != i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }
};

}  // namespace bingo
