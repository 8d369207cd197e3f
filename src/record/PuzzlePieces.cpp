/*
 * Draws missing puzzle pieces at random for one stage and puts them at the front of the wallet's
 * stored list.
 */
#include "record/PuzzlePieces.h"

#include <algorithm>

#include "record/CashAsset.h"
#include "record/UT_HelperRules.h"
#include "tables/RandTools.h"

namespace bingo {

std::vector<int32_t> PuzzlePieces::GenerateNewPuzzle(CashAsset& wallet, int32_t stage, int32_t size,
                                                     int32_t count) {
    std::vector<int32_t> added;
    if (stage < 1 || static_cast<size_t>(stage) > wallet.PuzzleCardData.size()) return added;
    const std::string stored = wallet.GetPuzzleCardData(static_cast<size_t>(stage - 1));
    const std::vector<int32_t> held = UT_HelperRules::ParseIntList(stored);
    std::vector<int32_t> missing;
    for (int32_t piece = 1; piece <= size; ++piece) {
        if (std::find(held.begin(), held.end(), piece) == held.end()) missing.push_back(piece);
    }
    while (static_cast<int32_t>(added.size()) < count && !missing.empty()) {
        // Range leaves out its upper bound, and erasing each pick below keeps a piece from being
        // drawn twice.
        const auto pick =
            static_cast<size_t>(RandTools::Range(0, static_cast<int32_t>(missing.size())));
        added.push_back(missing[pick]);
        missing.erase(missing.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    if (added.empty()) return added;
    std::string text;
    // With "3,1" stored, size 5 and draws 4 then 2, "4,2," goes before "3,1" and gives "4,2,3,1";
    // an empty stored list would leave a comma at the end.
    for (const int32_t piece : added) text += std::to_string(piece) + ",";
    wallet.PuzzleCardData[static_cast<size_t>(stage - 1)] =
        UT_HelperRules::DelLastComma(text + stored);
    return added;
}

}  // namespace bingo
