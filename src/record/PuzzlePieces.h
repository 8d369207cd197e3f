// The puzzle pieces a stage's picture has collected, kept in the wallet as a comma-separated
// list of piece numbers (1-based), newest first: pieces 7, 3 and 12 are "7,3,12".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bingo {

class CashAsset;

class PuzzlePieces {
  public:
    // Adds up to `count` pieces the stage's picture of `size` pieces lacks, each drawn uniformly
    // among the missing ones, in front of the stored list. Returns them in the order drawn;
    // pieces beyond the missing ones are lost.
    static std::vector<int32_t> GenerateNewPuzzle(CashAsset& wallet, int32_t stage, int32_t size,
                                                  int32_t count);
};

}  // namespace bingo
