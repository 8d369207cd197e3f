// The meaning of a wallet read from the save file: what each member can hold after real play.
// A hand-edited or damaged-but-readable file is brought back within it, one logged correction
// at a time, so that one odd value never costs the rest of the wallet.
#pragma once

#include <cstdint>
#include <vector>

#include "record/CashAsset.h"

namespace bingo {

class CashAssetCheck {
  public:
    // Caps each currency at CashAsset::kMaxBalance and pads the per-stage arrays that are
    // shorter than the stages with a new player's values, logging each correction. Returns
    // the positions (stage - 1) of the jackpot stages whose pool lies outside its bounds; the
    // caller restarts those pools.
    static std::vector<int32_t> Correct(CashAsset& wallet);

    // Whether a jackpot pool over a stage base is one the game can make: not yet started (both
    // 0), or a value from the base up to the base plus the longest countdown, with a countdown
    // no longer than the longest.
    static bool JackpotWithinBounds(uint64_t award, uint64_t countDown, uint64_t base);
};

}  // namespace bingo
