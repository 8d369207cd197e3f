// The goal table: seven daily goals (801..807) and seven weekly goals (701..707), each with its
// own target and reward, and one goal per period (808, 708) for reaching all seven. Built once
// from compiled-in rows, then only read.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "runtime/core/Math.h"

namespace bingo {

class CF_Achievements {
  public:
    // One goal; a record made without values holds 0 in every number and empty texts.
    class DataEntry {
      public:
        DataEntry() = default;
        DataEntry(int32_t id, std::string title, std::string info1, std::string info2,
                  std::string iconName, rt::Vec2 reward, int32_t aimNumber);

        int32_t iID() const { return _iID; }
        const std::string& Title() const { return _Title; }
        // The goal as a task ("Play 6 rounds of bingo (any stage)").
        const std::string& Info1() const { return _Info1; }
        // The goal as an achievement ("You have played 6 rounds of bingo today! ").
        const std::string& Info2() const { return _Info2; }
        // The picture under "Dynamic/TaskIcon/".
        const std::string& IconName() const { return _IconName; }
        // x: the currency (0 coins, 1 chips); y: the amount.
        rt::Vec2 Reward() const { return _Reward; }
        int32_t AimNumber() const { return _AimNumber; }

        // The reward's currency and amount as the wallet counts them.
        bool PaysChips() const { return _Reward.x == 1; }
        uint64_t RewardAmount() const;

      private:
        int32_t _iID = 0;
        std::string _Title;
        std::string _Info1;
        std::string _Info2;
        std::string _IconName;
        rt::Vec2 _Reward;
        int32_t _AimNumber = 0;
    };

    // Fills the table with the sixteen goals.
    void Init();
    // The goal's record, or nullptr for an identifier not in the table.
    const DataEntry* GetEntryPtr(int32_t iID) const;
    size_t Count() const { return m_kDataEntryTable.size(); }

  private:
    std::unordered_map<int32_t, DataEntry> m_kDataEntryTable;
};

}  // namespace bingo
