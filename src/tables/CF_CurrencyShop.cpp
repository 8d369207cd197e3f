/*
 * Keeps the rows a concrete shop passes from its Init, keyed by id; for a repeated id the last row
 * wins.
 */
#include "tables/CF_CurrencyShop.h"

namespace bingo {

const CF_CurrencyShop::DataEntry* CF_CurrencyShop::GetEntryPtr(int32_t iID) const {
    const auto found = m_kDataEntryTable.find(iID);
    return found == m_kDataEntryTable.end() ? nullptr : &found->second;
}

void CF_CurrencyShop::Fill(std::initializer_list<DataEntry> rows) {
    m_kDataEntryTable.clear();
    for (const DataEntry& row : rows) m_kDataEntryTable[row.iID()] = row;
}

}  // namespace bingo
