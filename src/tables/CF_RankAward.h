// The prize tiers of the three ranking seasons: per tier its rank range (a text shown as it
// stands), the coins and the chips it would pay. The game is offline and pays no ranking
// prize; the tables are what the ranking screen shows. Built once from compiled-in rows, then
// only read. CF_RankAwardDaily, CF_RankAwardWeekly and CF_RankAwardMonthly differ only in
// their rows.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>

namespace bingo {

class CF_RankAward {
  public:
    // One tier; a record made without values holds 0 in every number and an empty range.
    class DataEntry {
      public:
        DataEntry() = default;
        DataEntry(int32_t id, std::string range, int32_t award1, int32_t award2);

        int32_t _iID() const { return id_; }
        const std::string& Range() const { return range_; }
        // Coins.
        int32_t Award1() const { return award1_; }
        // Chips.
        int32_t Award2() const { return award2_; }

      private:
        int32_t id_ = 0;
        std::string range_;
        int32_t award1_ = 0;
        int32_t award2_ = 0;
    };

    virtual ~CF_RankAward() = default;
    // Fills the table with the season's tiers, row ids 0, 1, 2, ... in order.
    virtual void Init() = 0;
    // The tier's record, or nullptr for a row id not in the table.
    const DataEntry* GetEntryPtr(int32_t iID) const;
    size_t Count() const { return m_kDataEntryTable.size(); }

  protected:
    void Fill(std::initializer_list<DataEntry> rows);

  private:
    std::unordered_map<int32_t, DataEntry> m_kDataEntryTable;
};

class CF_RankAwardDaily final : public CF_RankAward {
  public:
    void Init() override;
};

class CF_RankAwardWeekly final : public CF_RankAward {
  public:
    void Init() override;
};

class CF_RankAwardMonthly final : public CF_RankAward {
  public:
    void Init() override;
};

}  // namespace bingo
