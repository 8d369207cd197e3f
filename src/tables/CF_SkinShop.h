// The skin shop's price list: per skin id (100 to 123), the price in coins. Skin 100 is the free
// default; a negative price marks a skin that is not for sale but found in the game.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace bingo {

class CF_SkinShop {
  public:
    class DataEntry {
      public:
        DataEntry() = default;
        DataEntry(int32_t id, int32_t price) : _iID(id), _Price(price) {}

        int32_t iID() const { return _iID; }
        // Coins; negative: found in the game, not sold.
        int32_t Price() const { return _Price; }

      private:
        int32_t _iID = 0;
        int32_t _Price = 0;
    };

    // Fills the table with the 24 skins.
    void Init();
    // The skin's row, or nullptr for an identifier not in the table.
    const DataEntry* GetEntryPtr(int32_t iID) const;

  private:
    std::unordered_map<int32_t, DataEntry> m_kDataEntryTable;
};

}  // namespace bingo
