// The packs of one currency shop: per row id, the amount and the price in US dollars. The rows
// only feed the shop's display; what a purchase grants is the product table of the purchases.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <unordered_map>

namespace bingo {

class CF_CurrencyShop {
  public:
    class DataEntry {
      public:
        DataEntry() = default;
        DataEntry(int32_t id, int32_t num, float price) : _iID(id), _Num(num), _Price(price) {}

        int32_t iID() const { return _iID; }
        // How much of the currency the pack holds.
        int32_t Num() const { return _Num; }
        // US dollars.
        float Price() const { return _Price; }

      private:
        int32_t _iID = 0;
        int32_t _Num = 0;
        float _Price = 0;
    };

    virtual ~CF_CurrencyShop() = default;
    // Fills the table with the shop's six packs.
    virtual void Init() = 0;
    // The pack's row, or nullptr for an identifier not in the table.
    const DataEntry* GetEntryPtr(int32_t iID) const;

  protected:
    void Fill(std::initializer_list<DataEntry> rows);

  private:
    std::unordered_map<int32_t, DataEntry> m_kDataEntryTable;
};

}  // namespace bingo
