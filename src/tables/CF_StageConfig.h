// The stage table: twelve stages with their unlock level, jackpot base, bets, card limits,
// puzzle and card skin. Built once from compiled-in rows, then only read.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace bingo {

class CF_StageConfig {
  public:
    // One stage; a record made without values holds 0 in every number and empty texts.
    class DataEntry {
      public:
        DataEntry() = default;
        DataEntry(int32_t id, int32_t unlockLevel, int32_t jackpot, std::string betRange,
                  int32_t betDefault, int32_t cardMaxNum, int32_t cardDefaultNum,
                  int32_t unlockMega, std::string puzzlePerCard, int32_t puzzleSize,
                  int32_t puzzleAwardChips, int32_t skinId);

        int32_t iID() const { return _iID; }
        int32_t iUnlockLevel() const { return _iUnlockLevel; }
        // Above 0 marks a jackpot stage; the value is where its pool restarts.
        int32_t iJackpot() const { return _iJackpot; }
        // Comma-separated bets per card, in display order.
        const std::string& kBetRange() const { return _kBetRange; }
        int32_t iBetDefault() const { return _iBetDefault; }
        // Most cards for a player of level 2 or lower.
        int32_t iCardMaxNum() const { return _iCardMaxNum; }
        int32_t iCardDefaultNum() const { return _iCardDefaultNum; }
        // A bet at or above this unlocks the mega payout of a four-bingo card.
        int32_t iUnlockMega() const { return _iUnlockMega; }
        // Comma-separated puzzle pieces per card, one entry per bet of kBetRange.
        const std::string& kPuzzlePerCard() const { return _kPuzzlePerCard; }
        int32_t iPuzzleSize() const { return _iPuzzleSize; }
        int32_t iPuzzleAwardChips() const { return _iPuzzleAwardChips; }
        // Card skin of the stage, used while the player keeps the default skin.
        int32_t iSkinId() const { return _iSkinId; }

      private:
        int32_t _iID = 0;
        int32_t _iUnlockLevel = 0;
        int32_t _iJackpot = 0;
        std::string _kBetRange;
        int32_t _iBetDefault = 0;
        int32_t _iCardMaxNum = 0;
        int32_t _iCardDefaultNum = 0;
        int32_t _iUnlockMega = 0;
        std::string _kPuzzlePerCard;
        int32_t _iPuzzleSize = 0;
        int32_t _iPuzzleAwardChips = 0;
        int32_t _iSkinId = 0;
    };

    // Fills the table with the twelve stages.
    void Init();
    // The stage's record, or nullptr for an identifier not in the table.
    const DataEntry* GetEntryPtr(int32_t iID) const;

  private:
    std::unordered_map<int32_t, DataEntry> m_kDataEntryTable;
};

}  // namespace bingo
