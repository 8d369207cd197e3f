/*
 * Holds the stage rows and finds them by stage id. Init copies a local array of records into the
 * map, and GetEntryPtr hands out pointers to those copies.
 */
#include "tables/CF_StageConfig.h"

#include <utility>

namespace bingo {

// Most parameters are plain integers, so two swapped values in a row still compile; the order here
// must match the rows in Init. The two texts are taken by value and moved into place.
CF_StageConfig::DataEntry::DataEntry(int32_t id, int32_t unlockLevel, int32_t jackpot,
                                     std::string betRange, int32_t betDefault, int32_t cardMaxNum,
                                     int32_t cardDefaultNum, int32_t unlockMega,
                                     std::string puzzlePerCard, int32_t puzzleSize,
                                     int32_t puzzleAwardChips, int32_t skinId)
    : _iID(id),
      _iUnlockLevel(unlockLevel),
      _iJackpot(jackpot),
      _kBetRange(std::move(betRange)),
      _iBetDefault(betDefault),
      _iCardMaxNum(cardMaxNum),
      _iCardDefaultNum(cardDefaultNum),
      _iUnlockMega(unlockMega),
      _kPuzzlePerCard(std::move(puzzlePerCard)),
      _iPuzzleSize(puzzleSize),
      _iPuzzleAwardChips(puzzleAwardChips),
      _iSkinId(skinId) {}

// The bet list and the puzzle list run in parallel. In stage 3 the bet 40 is the fourth entry, so
// it goes with the fourth puzzle value, 2.
void CF_StageConfig::Init() {
    // Stage 12's default bet (90) is not one of its bets; the bet screen copes with that.
    const DataEntry rows[] = {
        {1, 0, 0, "1,2,3,4,5", 2, 2, 2, 4, "0,1,2,3,3", 12, 6, 100},
        {2, 3, 0, "2,3,4,5,6", 3, 2, 2, 5, "0,1,2,3,4", 24, 12, 200},
        {3, 6, 2000, "10,20,30,40,50,60,70,80", 20, 6, 2, 40, "0,1,1,2,2,3,3,4", 24, 120, 201},
        {4, 9, 0, "3,4,5,6,7", 4, 6, 2, 6, "0,1,2,3,4", 48, 24, 202},
        {5, 12, 5000, "20,30,40,50,60,70,80,90", 30, 6, 2, 50, "0,1,1,2,2,3,3,4", 24, 120, 201},
        {6, 16, 0, "4,5,6,7,8", 5, 6, 2, 7, "0,1,2,3,4", 24, 24, 203},
        {7, 22, 9000, "30,40,50,60,70,80,90,100", 40, 6, 2, 60, "0,1,1,2,2,3,3,4", 48, 240, 201},
        {8, 27, 0, "5,6,7,8,9", 6, 6, 2, 8, "0,1,2,3,4", 64, 36, 204},
        {9, 32, 12000, "50,60,70,80,90,100,110,120", 60, 6, 2, 80, "0,1,1,2,2,3,3,4", 64, 320, 201},
        {10, 37, 0, "6,7,8,9,10", 7, 6, 2, 9, "0,1,2,3,4", 48, 60, 205},
        {11, 45, 15000, "80,90,100,110,120,150,200,220", 90, 6, 2, 110, "0,1,1,2,2,3,3,4", 36, 600,
         201},
        {12, 60, 0, "1,2,3,4,5", 90, 6, 2, 110, "0,1,2,3,3", 36, 600, 206},
    };
    // Destroys the old records, so pointers from earlier lookups end here.
    m_kDataEntryTable.clear();
    for (const DataEntry& row : rows) m_kDataEntryTable.emplace(row.iID(), row);
}

// Uses find rather than operator[], which would insert an empty stage for an unknown id.
const CF_StageConfig::DataEntry* CF_StageConfig::GetEntryPtr(int32_t iID) const {
    auto it = m_kDataEntryTable.find(iID);
    return it == m_kDataEntryTable.end() ? nullptr : &it->second;
}

}  // namespace bingo
