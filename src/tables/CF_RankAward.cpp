/*
 * Holds the prize rows of the seasons and finds them by row id. Each season's Init passes its rows
 * to the shared Fill, and GetEntryPtr then reads them. Lookups before Init find nothing.
 */
#include "tables/CF_RankAward.h"

#include <utility>

namespace bingo {

CF_RankAward::DataEntry::DataEntry(int32_t id, std::string range, int32_t award1, int32_t award2)
    : id_(id), range_(std::move(range)), award1_(award1), award2_(award2) {}

// The pointer refers to the record inside the map, so it stays valid until the next Fill or the
// table's destruction.
const CF_RankAward::DataEntry* CF_RankAward::GetEntryPtr(int32_t iID) const {
    const auto found = m_kDataEntryTable.find(iID);
    return found == m_kDataEntryTable.end() ? nullptr : &found->second;
}

// Clearing first lets Init run again without leftovers; emplace keeps the first row if an id
// repeats.
void CF_RankAward::Fill(std::initializer_list<DataEntry> rows) {
    m_kDataEntryTable.clear();
    for (const DataEntry& row : rows) m_kDataEntryTable.emplace(row._iID(), row);
}

// "11-15" followed by "15-25" is the tables' own content.

void CF_RankAwardDaily::Init() {
    Fill({{0, "1", 50000, 500},
          {1, "2", 30000, 300},
          {2, "3", 20000, 200},
          {3, "4-10", 15000, 100},
          {4, "11-15", 10000, 50},
          {5, "15-25", 5000, 25}});
}

void CF_RankAwardWeekly::Init() {
    Fill({{0, "1", 100000, 1000},
          {1, "2", 50000, 500},
          {2, "3", 30000, 300},
          {3, "4-10", 20000, 200},
          {4, "11-15", 15000, 100},
          {5, "15-25", 10000, 50},
          {6, "26-50", 5000, 25}});
}

void CF_RankAwardMonthly::Init() {
    Fill({{0, "1", 200000, 2000},
          {1, "2", 120000, 1200},
          {2, "3", 100000, 1000},
          {3, "4-10", 50000, 500},
          {4, "11-15", 30000, 300},
          {5, "15-25", 20000, 200},
          {6, "26-50", 15000, 100},
          {7, "51-75", 10000, 50},
          {8, "76-100", 5000, 25}});
}

}  // namespace bingo
